#pragma once

#include <memory>
#include <optional>
#include <string>

#include "net/http_request.h"

namespace zub {

class Transfer;

/// More than any JSON answer that the host expects.
inline constexpr size_t max_json_body_bytes = 64 * 1024 * 1024;

/// A response whose head has arrived. Destroying it closes the connection. For one thread.
class HttpResponse {
 public:
  HttpResponse(std::unique_ptr<Transfer> transfer, std::string url, HttpOptions options,
               Clock::time_point started);
  HttpResponse(HttpResponse&&) noexcept;
  HttpResponse& operator=(HttpResponse&&) noexcept;
  ~HttpResponse();

  int status() const;
  bool is_success() const;
  const Headers& headers() const;

  /// The address that answered: the request's own, or where its redirects led.
  const std::string& url() const { return url_; }

  /// The next bytes of the body: empty when none came within `http_wait_slice`, nothing at its end.
  HttpResult<std::optional<std::string>> read_piece();

  /// The body, or its first `limit` bytes when it is longer.
  HttpResult<std::string> read_body(size_t limit);

  /// Fails for a body that is not JSON or is longer than `max_json_body_bytes`.
  HttpResult<Json> read_json();

 private:
  std::unique_ptr<Transfer> transfer_;
  std::string url_;
  HttpOptions options_;
  Clock::time_point started_;
};

/// Sends `request` on a connection of its own and waits for the response head. Thread-safe.
///
/// Speaks only http and https, to the address as `parse_url` reads it. Follows up to ten
/// redirects. Another origin gets none of the headers that might hold a secret, and never the
/// body: a redirect that asks for that is given back as the response.
HttpResult<HttpResponse> send_request(HttpRequest request, const HttpOptions& options);

}  // namespace zub
