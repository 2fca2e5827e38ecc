#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/json.h"
#include "base/path.h"
#include "base/result.h"
#include "base/time.h"

namespace zub {

struct Header {
  std::string name;
  std::string value;
};

using Headers = std::vector<Header>;

/// In their order. Names match in any letter case, and the views point into `headers`.
std::vector<std::string_view> header_values(const Headers& headers, std::string_view name);

/// The first value, unless it holds anything but printable ASCII and tabs.
std::optional<std::string_view> header_text(const Headers& headers, std::string_view name);

bool is_header_text(std::string_view value);

struct HttpRequest {
  std::string method = "GET";
  std::string url;
  /// The client adds only `Host`, `Content-Length` and, when it is missing, `Accept: */*`.
  Headers headers;
  std::string body;
};

/// Sets the body and its content type.
HttpRequest with_json(HttpRequest request, const Json& body);

Header bearer(std::string_view token);

struct HttpOptions {
  std::optional<Duration> connect_limit;
  /// For any one wait: for the response head, or for the next piece of the body.
  std::optional<Duration> read_limit;
  /// From sending until the body has been read, redirects included.
  std::optional<Duration> total_limit;

  /// Asked on the calling thread at least once every `http_wait_slice` of a wait.
  std::function<bool()> should_stop;

  /// When false, a redirect is a response like any other.
  bool follow_redirects = true;

  /// PEM files whose certificates are trusted besides the system's. Bad ones are passed over.
  std::vector<Path> extra_roots;

  /// IP addresses, IPv6 without brackets. When there are any, the connection goes straight to one
  /// of them, with no lookup and no proxy, and no redirect is followed.
  std::vector<std::string> pinned_addresses;
};

inline constexpr Duration http_wait_slice = 25ms;

struct HttpError {
  enum class Kind {
    /// The request cannot be formed, or its redirects lead nowhere.
    request,
    /// No response came: the name, the connection or TLS failed, or the peer hung up.
    connect,
    timeout,
    stopped,
    /// The body broke off or cannot be used.
    body,
  };

  Kind kind;
  /// Holds no address and no header. The page sorts failures by the words "error sending request"
  /// and "timed out".
  std::string text;
};

template <class T>
using HttpResult = tl::expected<T, HttpError>;

inline tl::unexpected<HttpError> http_failure(HttpError::Kind kind, std::string text) {
  return tl::unexpected(HttpError{kind, std::move(text)});
}

}  // namespace zub
