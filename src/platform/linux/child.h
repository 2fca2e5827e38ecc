#pragma once

#include <memory>
#include <optional>

#include <sys/types.h>

#include "base/guarded.h"
#include "platform/linux/descriptor.h"
#include "platform/linux/spawn.h"
#include "platform/process.h"

namespace zub::platform {

/// The one way in which the host starts a program: in a session and process group of its own, with
/// no inherited descriptors and with default signal handling.
///
/// Destroying it ends the child if it has not been waited for. Thread-safe.
class Child {
 public:
  enum class AtQuit { end, leave_running };

  static Result<std::unique_ptr<Child>> spawn(const Command& command, const ChildStreams& streams,
                                              AtQuit at_quit = AtQuit::end);
  ~Child();

  /// Becomes readable when the child has exited.
  const Descriptor& exit_notice() const { return exit_notice_; }

  /// False when the child still runs after `limit`.
  bool exits_within(Duration limit) const;

  /// Waits for the exit and reaps the child. Gives its exit code, or nothing if a signal ended it.
  /// What the child left running in the background goes on until `end` or until the host quits.
  std::optional<int> wait();

  /// Kills the child with everything in its session, and reaps it.
  void end();

 private:
  struct Status {
    bool reaped = false;
    std::optional<int> exit_code;
  };

  Child(pid_t pid, Descriptor exit_notice);

  pid_t pid_;
  Descriptor exit_notice_;
  Guarded<Status> status_;
};

}  // namespace zub::platform
