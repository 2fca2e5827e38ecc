/*
 * Downloads a web page and gives its text within a character limit. Redirects are followed here
 * and not by the HTTP client, so that the guard checks the host of each hop before its request
 * goes out. The final response must have a success status; its body is then read, reduced to plain
 * text if it looks like HTML, and cut.
 */
#include "web/fetch.h"

#include <algorithm>

#include "base/text.h"
#include "base/utf8.h"
#include "net/http_status.h"
#include "net/url.h"
#include "web/html_text.h"

namespace zub {
namespace {

constexpr size_t max_redirects = 5;
constexpr uint64_t default_char_limit = 12'000;
constexpr uint64_t least_char_limit = 500;
constexpr uint64_t greatest_char_limit = 100'000;

Failure not_a_web_link() {
  return fail("Поддерживаются только http(s) ссылки");
}

bool is_redirect(int status) {
  return status >= 300 && status <= 399;
}

Result<HttpResponse> request_hop(const Url& url, const FetchOptions& options) {
  auto addresses = checked_addresses(options.guard, url.host);
  if (!addresses) return fail(addresses.error());

  // Pinning ties the connection to the addresses just checked; a second lookup of the name could
  // give different ones.
  auto response = send_request({.url = url.text(), .headers = browser_headers()},
                               {.total_limit = options.time_limit,
                                .follow_redirects = false,
                                .pinned_addresses = std::move(*addresses)});
  if (!response) return fail(response.error().text);
  return std::move(*response);
}

Result<Url> redirect_target(const Url& from, const HttpResponse& response) {
  const auto location = header_text(response.headers(), "location");
  if (!location) return fail("Перенаправление без адреса");

  auto target = resolve_url(from, *location);
  if (!target && target.error() == unsupported_scheme_text) return not_a_web_link();
  return target;
}

Result<HttpResponse> follow_redirects(std::string_view first, const FetchOptions& options) {
  auto url = parse_url(first);
  // A bad first address or redirect target ends the loop, and its error is returned below. The
  // count is tested after the response, so five redirects allow six requests and a sixth redirect
  // fails.
  for (size_t redirects = 0; url; ++redirects) {
    auto response = request_hop(*url, options);
    if (!response || !is_redirect(response->status())) return response;
    if (redirects == max_redirects) return fail("Слишком много перенаправлений");
    url = redirect_target(*url, *response);
  }
  return fail(url.error());
}

std::string readable_text(std::string body, const Headers& headers) {
  const std::string type = to_ascii_lower(header_text(headers, "content-type").value_or(""));
  // A body that starts with '<' after blanks is reduced under any content type, which covers pages
  // sent without one.
  if (!contains(type, "html") && !trim_start(body).starts_with('<')) return body;

  const PageText page = html_to_text(body);
  return page.title.empty() ? page.text : fmt::format("# {}\n\n{}", page.title, page.text);
}

std::string cut_to(std::string text, size_t limit) {
  // The kept part is a view into the text, so equal byte sizes mean that nothing was cut.
  const std::string_view kept = take_chars(text, limit);
  if (kept.size() == text.size()) return text;
  return fmt::format("{}\n…[обрезано]", kept);
}

}  // namespace

Result<std::string> fetch_url(std::string_view url, std::optional<uint64_t> max_chars,
                              const FetchOptions& options) {
  if (!has_web_scheme(url)) return not_a_web_link();

  auto response = follow_redirects(url, options);
  if (!response) return fail(response.error());
  if (!response->is_success()) return fail("HTTP {}", status_with_reason(response->status()));
  auto body = read_page(*response);
  if (!body) return body;

  // No value means 12000, while 0 is raised to 500. The mark that cut_to appends comes on top of
  // the limit.
  const uint64_t limit =
      std::clamp(max_chars.value_or(default_char_limit), least_char_limit, greatest_char_limit);
  return cut_to(readable_text(std::move(*body), response->headers()), limit);
}

}  // namespace zub
