#pragma once

#include <functional>
#include <string_view>

namespace zub {

/// Sends the page an event whose payload is `text`. Any thread may call it and it never waits.
/// Events arrive in the order sent, and before the answer of the command that sent them.
using Emit = std::function<void(std::string_view event, std::string_view text)>;

/// Like `Emit`, for a source that must not outrun the page. `on_handled` runs exactly once, on any
/// thread: when the page has dealt with the event, or when that page is gone.
using PacedEmit = std::function<void(std::string_view event, std::string_view text,
                                     std::function<void()> on_handled)>;

}  // namespace zub
