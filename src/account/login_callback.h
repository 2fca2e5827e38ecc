#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/result.h"

// The request with which the site sends the browser back to the host, and the host's reply.
namespace zub {

struct LoginCallback {
  /// The one-time code, or why there is none.
  Result<std::string> code;
  /// Whether the site is done with this sign-in, so that it needs no cancelling there.
  bool is_settled = false;
  /// The whole HTTP reply for the browser.
  std::string reply;
};

/// Reads the start of an HTTP request. Nothing when it is not for the callback at all.
std::optional<LoginCallback> read_login_callback(std::string_view request,
                                                 std::string_view expected_state);

inline constexpr std::string_view callback_path = "/cb";

inline constexpr std::string_view not_found_reply =
    "HTTP/1.1 404 Not Found\r\ncontent-length: 0\r\nconnection: close\r\n\r\n";

}  // namespace zub
