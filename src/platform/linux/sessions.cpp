#include "platform/linux/sessions.h"

#include <csignal>
#include <cstdlib>
#include <filesystem>

#include <unistd.h>

namespace zub::platform {

bool group_has_members(pid_t group) {
  return kill(-group, 0) == 0;
}

void kill_session(pid_t session, Leader leader) {
  // A process that has the id of our reaped child is a stranger, and so is its session.
  if (leader == Leader::reaped && getsid(session) >= 0) return;
  kill(-session, SIGKILL);

  std::error_code error;
  for (std::filesystem::directory_iterator entry("/proc", error), end; entry != end;
       entry.increment(error)) {
    const pid_t pid = std::atoi(entry->path().filename().c_str());
    if (pid <= 0 || getsid(pid) != session) continue;

    // A whole group at once, so that no member can start another meanwhile.
    if (const pid_t group = getpgid(pid); group > 1) kill(-group, SIGKILL);
  }
}

}  // namespace zub::platform
