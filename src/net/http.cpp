/*
 * Sends a request and hands back the response as soon as its head is in, leaving the body for the
 * caller to pull. `send_request` goes round once per hop: it parses the address, runs one
 * `Transfer` until that has a head, and lets `redirect` decide whether to go again. The wait for
 * the head and the later body reads share `advance`, which checks the stop wish and the limits
 * before each slice. One start time, taken before the first hop, travels into the response, so the
 * total limit spans redirects and body alike.
 */
#include "net/http.h"

#include "net/http_status.h"
#include "net/redirect.h"
#include "net/transfer.h"
#include "net/url.h"

namespace zub {
namespace {

using Kind = HttpError::Kind;

// Counts redirects followed, not requests: up to eleven requests go out, and an eleventh redirect
// is an error.
constexpr size_t max_redirects = 10;

bool has_run_out(std::optional<Duration> limit, Clock::time_point since) {
  return limit && Clock::now() - since > *limit;
}

/// One slice of waiting, unless the caller's limits or wishes end the exchange.
HttpResult<void> advance(Transfer& transfer, const HttpOptions& options,
                         Clock::time_point started) {
  if (options.should_stop && options.should_stop()) {
    return http_failure(Kind::stopped, "request stopped");
  }
  // The total limit runs from the first hop's start, while the read limit restarts whenever a head
  // is completed or body bytes arrive.
  if (has_run_out(options.total_limit, started) ||
      has_run_out(options.read_limit, transfer.last_activity())) {
    return timeout_failure();
  }
  return transfer.advance(http_wait_slice);
}

HttpResult<HttpResponse> send_once(const HttpRequest& request, const Url& url,
                                   const HttpOptions& options, Clock::time_point started) {
  auto transfer = Transfer::start(request, url, options);
  if (!transfer) return http_failure(Kind::request, "invalid request: " + transfer.error());

  while (!(*transfer)->has_head()) {
    const auto advanced = advance(**transfer, options, started);
    if (!advanced) return tl::unexpected(advanced.error());
  }
  // The address of this hop, which is how `url()` comes to name the last one after redirects.
  return HttpResponse(std::move(*transfer), request.url, options, started);
}

}  // namespace

HttpResponse::HttpResponse(std::unique_ptr<Transfer> transfer, std::string url, HttpOptions options,
                           Clock::time_point started)
    : transfer_(std::move(transfer)),
      url_(std::move(url)),
      options_(std::move(options)),
      started_(started) {}

// Defaulted here because `Transfer` is complete only here, and `unique_ptr` needs the full type to
// delete it.
HttpResponse::HttpResponse(HttpResponse&&) noexcept = default;
HttpResponse& HttpResponse::operator=(HttpResponse&&) noexcept = default;
HttpResponse::~HttpResponse() = default;

int HttpResponse::status() const {
  return transfer_->status();
}

bool HttpResponse::is_success() const {
  return is_success_status(status());
}

const Headers& HttpResponse::headers() const {
  return transfer_->headers();
}

HttpResult<std::optional<std::string>> HttpResponse::read_piece() {
  // Must come before `advance`, which reports a finished transfer as a failure even when it ended
  // well.
  if (transfer_->is_exhausted()) return std::nullopt;

  const auto advanced = advance(*transfer_, options_, started_);
  if (!advanced) return tl::unexpected(advanced.error());
  return transfer_->take_received();
}

HttpResult<std::string> HttpResponse::read_body(size_t limit) {
  std::string body;
  while (body.size() < limit) {
    const auto piece = read_piece();
    if (!piece) return tl::unexpected(piece.error());
    if (!*piece) break;
    // Takes only what still fits: with a limit of 5 and 3 bytes held, a piece of 4 adds 2, and the
    // rest of it is dropped.
    body.append(**piece, 0, limit - body.size());
  }
  return body;
}

HttpResult<Json> HttpResponse::read_json() {
  // One byte past the cap tells a body that is too long from one that just fits.
  const auto body = read_body(max_json_body_bytes + 1);
  if (!body) return tl::unexpected(body.error());
  if (body->size() > max_json_body_bytes) {
    return http_failure(Kind::body, "error decoding response body: too large");
  }

  auto value = parse_json(*body);
  if (!value) return http_failure(Kind::body, "error decoding response body: " + value.error());
  return HttpResult<Json>(tl::in_place, std::move(*value));
}

HttpResult<HttpResponse> send_request(HttpRequest request, const HttpOptions& options) {
  const auto started = Clock::now();
  const bool follows = options.follow_redirects && options.pinned_addresses.empty();

  for (size_t redirects = 0; redirects <= max_redirects; ++redirects) {
    const auto url = parse_url(request.url);
    if (!url) return http_failure(Kind::request, "invalid request: " + url.error());

    auto response = send_once(request, *url, options, started);
    if (!response || !follows) return response;

    // Rewrites `request` for the next hop. Going round again destroys this response, its body
    // unread, and closes its connection.
    const auto redirected = redirect(request, *url, response->status(), response->headers());
    if (!redirected) {
      return http_failure(Kind::request, "error following redirect: " + redirected.error());
    }
    if (!*redirected) return response;
  }
  return http_failure(Kind::request, "error following redirect: too many redirects");
}

}  // namespace zub
