#pragma once

#include "base/log.h"
#include "platform/environment.h"

namespace zub {

/// Logs what happens to the windows, when ZUB_DEBUG is set.
template <class... Args>
void debug_trace(fmt::format_string<Args...> format, Args&&... args) {
  if (platform::environment_variable("ZUB_DEBUG")) log_line(format, std::forward<Args>(args)...);
}

}  // namespace zub
