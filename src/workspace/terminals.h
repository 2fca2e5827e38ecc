#pragma once

#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "base/events.h"
#include "base/guarded.h"
#include "base/result.h"
#include "workspace/pty_session.h"

namespace zub {

/// A terminal stays here until `pty_kill`, also when its shell has exited.
struct Terminals {
  Guarded<std::map<uint32_t, std::unique_ptr<PtySession>>> ptys;
  /// Ids count from 1 and are not given out again.
  std::atomic<uint32_t> last_id = 0;
};

/// Starts `shell`, or the user's own when that is absent or blank, and gives the terminal's id.
/// Its output arrives as the event "pty-<id>".
Result<uint32_t> spawn_pty(Terminals& terminals, const PacedEmit& emit, std::string_view cwd,
                           uint16_t cols, uint16_t rows, const std::optional<std::string>& shell);

// An unknown id is no error: the page may still be typing into a terminal that it has just closed.
Result<> pty_write(Terminals& terminals, uint32_t id, std::string_view data);
void pty_resize(Terminals& terminals, uint32_t id, uint16_t cols, uint16_t rows);

/// Whether there was such a terminal.
bool pty_kill(Terminals& terminals, uint32_t id);

void kill_all_terminals(Terminals& terminals);

}  // namespace zub
