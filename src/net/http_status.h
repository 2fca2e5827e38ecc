#pragma once

#include <string>

namespace zub {

namespace http_status {
inline constexpr int bad_request = 400;
inline constexpr int unauthorized = 401;
inline constexpr int forbidden = 403;
inline constexpr int not_found = 404;
inline constexpr int conflict = 409;
}  // namespace http_status

constexpr bool is_success_status(int status) {
  return status >= 200 && status <= 299;
}

/// The code and its standard phrase, whatever the server wrote: "404 Not Found".
std::string status_with_reason(int status);

}  // namespace zub
