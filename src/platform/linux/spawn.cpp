#include "platform/linux/spawn.h"

#include <algorithm>
#include <csignal>

#include <fcntl.h>
#include <spawn.h>
#include <unistd.h>

namespace zub::platform {
namespace {

class SpawnPlan {
 public:
  SpawnPlan(const Command& command, const ChildStreams& streams) {
    sigset_t all;
    sigset_t none;
    sigfillset(&all);
    sigemptyset(&none);
    posix_spawnattr_init(&attributes_);
    posix_spawnattr_setsigdefault(&attributes_, &all);
    posix_spawnattr_setsigmask(&attributes_, &none);
    posix_spawnattr_setflags(&attributes_,
                             POSIX_SPAWN_SETSID | POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);

    // The first terminal that a session's leader opens becomes its controlling terminal.
    const Path fallback = streams.terminal.value_or("/dev/null");
    posix_spawn_file_actions_init(&actions_);
    connect(STDIN_FILENO, streams.in, fallback);
    connect(STDOUT_FILENO, streams.out, fallback);
    connect(STDERR_FILENO, streams.err, fallback);
    posix_spawn_file_actions_addclosefrom_np(&actions_, STDERR_FILENO + 1);
    if (command.working_dir) {
      posix_spawn_file_actions_addchdir_np(&actions_, command.working_dir->c_str());
    }
  }

  ~SpawnPlan() {
    posix_spawn_file_actions_destroy(&actions_);
    posix_spawnattr_destroy(&attributes_);
  }

  SpawnPlan(const SpawnPlan&) = delete;
  SpawnPlan& operator=(const SpawnPlan&) = delete;

  const posix_spawn_file_actions_t* actions() const { return &actions_; }
  const posix_spawnattr_t* attributes() const { return &attributes_; }

 private:
  void connect(int stream, const Descriptor* to, const Path& fallback) {
    if (to != nullptr) {
      posix_spawn_file_actions_adddup2(&actions_, to->get(), stream);
    } else {
      posix_spawn_file_actions_addopen(&actions_, stream, fallback.c_str(), O_RDWR, 0);
    }
  }

  posix_spawn_file_actions_t actions_{};
  posix_spawnattr_t attributes_{};
};

std::vector<std::string> assignments_for(const Command& command) {
  Environment variables = command.environment;
  variables.merge(environment());

  std::vector<std::string> assignments;
  for (const auto& [name, value] : variables) {
    assignments.push_back(fmt::format("{}={}", name, value));
  }
  return assignments;
}

std::vector<char*> null_terminated(std::vector<std::string>& texts) {
  std::vector<char*> pointers(texts.size() + 1);
  std::transform(texts.begin(), texts.end(), pointers.begin(),
                 [](auto& text) { return text.data(); });
  return pointers;
}

}  // namespace

Result<pid_t> spawn_session(const Command& command, const ChildStreams& streams) {
  std::vector<std::string> words{command.program};
  words.insert(words.end(), command.args.begin(), command.args.end());
  if (std::any_of(words.begin(), words.end(), has_nul) ||
      has_nul(command.working_dir.value_or(""))) {
    return fail("nul byte found in provided data");
  }

  auto assignments = assignments_for(command);
  const SpawnPlan plan(command, streams);
  pid_t pid = 0;
  const int error =
      posix_spawnp(&pid, command.program.c_str(), plan.actions(), plan.attributes(),
                   null_terminated(words).data(), null_terminated(assignments).data());
  if (error != 0) return fail_with_errno(error);
  return pid;
}

}  // namespace zub::platform
