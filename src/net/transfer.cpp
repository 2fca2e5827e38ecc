/*
 * Runs one exchange on a libcurl multi handle that holds a single request, which lets waiting be
 * cut into slices. `advance` waits and calls `perform`, inside which libcurl calls `on_head_line`
 * and `on_body` to fill the headers and the received bytes. `outcome_` is empty while the exchange
 * runs. Once it is set and the bytes are taken, `advance` fails even after a good ending, so
 * callers ask `is_exhausted` first.
 */
#include "net/transfer.h"

#include "base/text.h"

namespace zub {
namespace {

using Kind = HttpError::Kind;

// Spans interim heads and trailers too, as the count is never reset.
constexpr size_t max_head_bytes = 256 * 1024;

constexpr int first_final_status = 200;

}  // namespace

tl::unexpected<HttpError> timeout_failure() {
  return http_failure(Kind::timeout, "operation timed out");
}

Result<std::unique_ptr<Transfer>> Transfer::start(const HttpRequest& request, const Url& url,
                                                  const HttpOptions& options) {
  auto prepared = CurlRequest::create(request, url, options);
  if (!prepared) return fail(prepared.error());
  return std::make_unique<Transfer>(std::move(*prepared));
}

// libcurl keeps `this` for its callbacks, so the object must stay at one address for its whole
// life.
Transfer::Transfer(std::unique_ptr<CurlRequest> request)
    : request_(std::move(request)), driver_(curl_multi_init(), curl_multi_cleanup) {
  request_->set(CURLOPT_HEADERFUNCTION, on_head_line);
  request_->set(CURLOPT_HEADERDATA, this);
  request_->set(CURLOPT_WRITEFUNCTION, on_body);
  request_->set(CURLOPT_WRITEDATA, this);

  if (curl_multi_add_handle(driver_.get(), request_->handle()) != CURLM_OK) {
    // A constructor returns no error, so the first `advance` reports this one.
    outcome_ = CURLE_FAILED_INIT;
  }
}

Transfer::~Transfer() {
  // Must come before the members go: `driver_` is destroyed first, and the request has to be out
  // of it by then.
  curl_multi_remove_handle(driver_.get(), request_->handle());
}

int Transfer::status() const {
  long code = 0;
  curl_easy_getinfo(request_->handle(), CURLINFO_RESPONSE_CODE, &code);
  return static_cast<int>(code);
}

HttpResult<void> Transfer::advance(Duration wait) {
  // Bytes not yet taken come first: no failure hides them, and nothing more is read on top of
  // them.
  if (!received_.empty()) return {};
  if (outcome_) return failure();

  curl_multi_poll(driver_.get(), nullptr, 0, static_cast<int>(wait.count()), nullptr);
  perform();
  return {};
}

void Transfer::perform() {
  int count = 0;
  if (curl_multi_perform(driver_.get(), &count) != CURLM_OK) {
    outcome_ = CURLE_RECV_ERROR;
  } else if (const CURLMsg* ending = curl_multi_info_read(driver_.get(), &count)) {
    outcome_ = ending->data.result;
  }

  const bool ended_within_head = outcome_ == CURLE_OK && !has_head_;
  // Otherwise a good ending without a full head would be reported with the text for no error.
  if (ended_within_head) outcome_ = CURLE_WEIRD_SERVER_REPLY;
}

// Needs `outcome_` to be set. Whether the head had arrived decides between a broken body and no
// response.
tl::unexpected<HttpError> Transfer::failure() const {
  if (outcome_ == CURLE_OPERATION_TIMEDOUT) return timeout_failure();

  // libcurl's longer descriptions name the address, which may hold a secret.
  const std::string reason = curl_easy_strerror(*outcome_);
  if (has_head_) return http_failure(Kind::body, "error reading response body: " + reason);
  return http_failure(Kind::connect, "error sending request: " + reason);
}

size_t Transfer::on_head_line(char* bytes, size_t, size_t count, void* self) {
  auto& transfer = *static_cast<Transfer*>(self);
  transfer.head_bytes_ += count;
  // Any return other than `count` makes libcurl abort. Trailers come through here as well and are
  // counted but not kept.
  if (transfer.head_bytes_ > max_head_bytes) return CURL_WRITEFUNC_ERROR;

  const bool is_trailer = transfer.has_head_;
  if (!is_trailer) transfer.read_head_line({bytes, count});
  return count;
}

void Transfer::read_head_line(std::string_view line) {
  if (line.starts_with("HTTP/")) {
    // A new status line means that the head before it was only interim.
    headers_.clear();
  } else if (const size_t colon = line.find(':'); colon != std::string_view::npos) {
    headers_.push_back(
        {std::string(line.substr(0, colon)), std::string(trim(line.substr(colon + 1)))});
  } else if (trim(line).empty() && status() >= first_final_status) {
    // The blank line after a 103 does not get here, so waiting goes on for the final head.
    has_head_ = true;
    last_activity_ = Clock::now();
  }
}

size_t Transfer::on_body(char* bytes, size_t, size_t count, void* self) {
  auto& transfer = *static_cast<Transfer*>(self);
  if (!transfer.has_head_) return CURL_WRITEFUNC_ERROR;

  transfer.received_.append(bytes, count);
  transfer.last_activity_ = Clock::now();
  return count;
}

}  // namespace zub
