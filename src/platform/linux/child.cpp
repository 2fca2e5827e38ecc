#include "platform/linux/child.h"

#include <array>
#include <csignal>
#include <map>

#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/linux/sessions.h"
#include "platform/linux/spawn.h"

namespace zub::platform {
namespace {

/// The sessions to end when the host quits.
struct Registry {
  std::map<pid_t, Leader> sessions;
  bool closed = false;
};

/// Never destroyed, because threads that nobody waits for may use it to the very end.
Guarded<Registry>& registry() {
  static auto* const instance = new Guarded<Registry>();
  return *instance;
}

}  // namespace

Result<std::unique_ptr<Child>> Child::spawn(const Command& command, const ChildStreams& streams,
                                            AtQuit at_quit) {
  // Writing to a child that has died must be an error, not the end of the host.
  std::signal(SIGPIPE, SIG_IGN);

  std::unique_ptr<Child> child;
  {
    auto known = registry().lock();
    if (known->closed) return fail("the program is quitting");

    const auto pid = spawn_session(command, streams);
    if (!pid) return fail(pid.error());
    if (at_quit == AtQuit::end) known->sessions[*pid] = Leader::not_reaped;
    child.reset(new Child(*pid, Descriptor(static_cast<int>(syscall(SYS_pidfd_open, *pid, 0)))));
  }

  if (!child->exit_notice_) return fail_with_errno();
  return child;
}

Child::Child(pid_t pid, Descriptor exit_notice) : pid_(pid), exit_notice_(std::move(exit_notice)) {}

Child::~Child() {
  const bool reaped = status_.lock()->reaped;
  if (!reaped) end();
}

bool Child::exits_within(Duration limit) const {
  std::array watched{pollfd{exit_notice_.get(), POLLIN, 0}};
  return poll_until(watched, Clock::now() + limit);
}

std::optional<int> Child::wait() {
  // Waiting without reaping needs no lock, so `end` can cut the wait short.
  std::array watched{pollfd{exit_notice_.get(), POLLIN, 0}};
  if (exit_notice_) poll_until(watched);

  auto status = status_.lock();
  if (status->reaped) return status->exit_code;

  auto known = registry().lock();
  int raw = 0;
  const bool found = TEMP_FAILURE_RETRY(waitpid(pid_, &raw, 0)) == pid_;
  if (found && WIFEXITED(raw)) status->exit_code = WEXITSTATUS(raw);
  status->reaped = true;

  if (const auto session = known->sessions.find(pid_); session != known->sessions.end()) {
    session->second = Leader::reaped;
  }
  std::erase_if(known->sessions, [](const auto& session) {
    return session.second == Leader::reaped && !group_has_members(session.first);
  });
  return status->exit_code;
}

void Child::end() {
  {
    const auto status = status_.lock();
    kill_session(pid_, status->reaped ? Leader::reaped : Leader::not_reaped);
  }
  wait();
}

void end_all_children() {
  auto known = registry().lock();
  known->closed = true;
  for (const auto& [session, leader] : known->sessions) kill_session(session, leader);
}

}  // namespace zub::platform
