#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "base/events.h"
#include "base/result.h"
#include "platform/terminal.h"

namespace zub {

/// The reader stops while the page is this far behind. That keeps memory flat under a flood, and it
/// is about all that the page has left to draw after Ctrl+C.
inline constexpr size_t max_unhandled_output = 64 * 1024;

/// One terminal with the two threads that serve it. No call waits for the shell or for the page.
/// Destroying the session ends the shell and all that it started, a moment later. Thread-safe.
class PtySession {
 public:
  /// Sends the terminal's output as `event`, in whole characters.
  static Result<std::unique_ptr<PtySession>> start(std::shared_ptr<platform::Terminal> terminal,
                                                   PacedEmit emit, std::string event);
  ~PtySession();

  /// Queues `data` behind earlier input. Fails once the terminal has refused some.
  Result<> write(std::string_view data);

  void resize(platform::TerminalSize size);

  /// What the session shares with its threads.
  struct Traffic;

 private:
  explicit PtySession(std::shared_ptr<platform::Terminal> terminal);

  std::shared_ptr<platform::Terminal> terminal_;
  std::shared_ptr<Traffic> traffic_;
};

}  // namespace zub
