#pragma once

#include <string_view>
#include <utility>

#include <fmt/core.h>

namespace zub {

/// Writes one line to standard error, whole even when several threads write.
void print_error_line(std::string_view line);

/// Writes a diagnostic line. Never give it a key, a token or a password.
template <class... Args>
void log_line(fmt::format_string<Args...> format, Args&&... args) {
  print_error_line("[zub] " + fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace zub
