#pragma once

#include <memory>
#include <optional>
#include <string>

#include "net/curl_request.h"
#include "net/http_request.h"

namespace zub {

tl::unexpected<HttpError> timeout_failure();

/// One exchange on one connection. It moves only inside `advance`, so the caller is never held for
/// longer than it chooses, and a body that nobody takes stays with the sender.
class Transfer {
 public:
  static Result<std::unique_ptr<Transfer>> start(const HttpRequest& request, const Url& url,
                                                 const HttpOptions& options);

  explicit Transfer(std::unique_ptr<CurlRequest> request);
  ~Transfer();
  Transfer(const Transfer&) = delete;
  Transfer& operator=(const Transfer&) = delete;

  /// Waits for news, at most for `wait`. Fails only once all that came before has been taken.
  HttpResult<void> advance(Duration wait);

  bool has_head() const { return has_head_; }
  int status() const;
  const Headers& headers() const { return headers_; }

  std::string take_received() { return std::exchange(received_, {}); }

  /// The body is complete and all of it has been taken.
  bool is_exhausted() const { return outcome_ == CURLE_OK && received_.empty(); }

  Clock::time_point last_activity() const { return last_activity_; }

 private:
  static size_t on_head_line(char* bytes, size_t, size_t count, void* self);
  static size_t on_body(char* bytes, size_t, size_t count, void* self);

  void read_head_line(std::string_view line);
  void perform();
  tl::unexpected<HttpError> failure() const;

  std::unique_ptr<CurlRequest> request_;
  std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> driver_;

  size_t head_bytes_ = 0;
  bool has_head_ = false;
  Headers headers_;
  std::string received_;
  std::optional<CURLcode> outcome_;
  Clock::time_point last_activity_ = Clock::now();
};

}  // namespace zub
