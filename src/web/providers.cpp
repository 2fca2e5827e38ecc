/*
 * Sends a query to SearXNG, Brave, Tavily or DuckDuckGo and gives the results in one form. For the
 * three JSON services a search function builds the request, a shared helper sends it and words the
 * failures, and a reader picks out the results. DuckDuckGo answers with web pages instead, which
 * are loaded and parsed one after the other until one holds results.
 */
#include "web/providers.h"

#include "base/utf8.h"
#include "net/http_status.h"
#include "net/url.h"
#include "net/url_encoding.h"
#include "web/ddg_pages.h"
#include "web/provider_answers.h"

namespace zub {
namespace {

constexpr const char* json_type = "application/json";

// Brave and Tavily leave the prefix empty, so the client's errors pass through unchanged for them.
// A bad status is reported with the name for each service.
struct JsonService {
  std::string_view name;
  Duration limit;
  /// Goes before the HTTP client's own texts.
  std::string_view error_prefix;
};

Result<Json> ask(const JsonService& service, HttpRequest request) {
  auto response = send_request(std::move(request), {.total_limit = service.limit});
  if (!response) return fail("{}{}", service.error_prefix, response.error().text);
  if (!response->is_success()) {
    return fail("{} HTTP {}", service.name, status_with_reason(response->status()));
  }

  auto answer = response->read_json();
  if (!answer) return fail("{}{}", service.error_prefix, answer.error().text);
  // Building the value in place leaves no choice of constructor to implicit conversions from Json.
  return Result<Json>(tl::in_place, std::move(*answer));
}

// The query is the first parameter, so callers add theirs with '&', and the endpoint must not
// bring a '?' of its own.
std::string url_for(std::string_view endpoint, const WebQuery& query) {
  return fmt::format("{}?q={}", endpoint, form_encode(query.text));
}

// One Russian letter anywhere decides: "Qt виджеты" gives "ru-RU", and an empty text gives
// "en-US". The range from А to я holds both cases but not Ё and ё, which lie outside it.
std::string_view language_of(std::string_view text) {
  while (!text.empty()) {
    const char32_t letter = pop_char(text);
    if ((letter >= U'А' && letter <= U'я') || letter == U'Ё' || letter == U'ё') return "ru-RU";
  }
  return "en-US";
}

/// Whatever its status: a page that refuses simply holds no results.
Result<std::string> load_ddg_page(const std::string& url, Duration limit) {
  auto response = send_request({.url = url, .headers = {{"User-Agent", browser_user_agent}}},
                               {.total_limit = limit});
  if (!response) return fail(response.error().text);
  return read_page(*response);
}

}  // namespace

Result<WebSearchResults> search_searxng(const WebQuery& query, std::string_view address,
                                        const WebSearchOptions& options) {
  if (!has_web_scheme(address)) return fail("Адрес SearXNG должен начинаться с http(s)://");

  const auto url =
      fmt::format("{}&format=json&language={}", url_for(join_url(address, "/search"), query),
                  language_of(query.text));
  const auto answer = ask({"SearXNG", options.searxng_limit, "SearXNG: "},
                          {.url = url, .headers = {{"Accept", json_type}}});
  if (!answer) return fail(answer.error());
  return read_searxng_results(*answer, query.count);
}

Result<WebSearchResults> search_brave(const WebQuery& query, const std::string& api_key,
                                      const WebSearchOptions& options) {
  // The count is also sent to the service, but the reader enforces it again, since an answer may
  // hold more.
  HttpRequest request{
      .url = fmt::format("{}&count={}", url_for(options.brave_url, query), query.count),
      .headers = browser_headers(json_type)};
  request.headers.push_back({"X-Subscription-Token", api_key});

  const auto answer = ask({"Brave", options.provider_limit}, std::move(request));
  if (!answer) return fail(answer.error());
  return read_brave_results(*answer, query.count);
}

Result<WebSearchResults> search_tavily(const WebQuery& query, const std::string& api_key,
                                       const WebSearchOptions& options) {
  HttpRequest request{.method = "POST", .url = options.tavily_url, .headers = browser_headers()};
  request.headers.push_back(bearer(api_key));
  // The key travels twice, here in the body and in the bearer header above.
  const Json body{{"api_key", api_key}, {"max_results", query.count}, {"query", query.text}};

  const auto answer = ask({"Tavily", options.provider_limit}, with_json(std::move(request), body));
  if (!answer) return fail(answer.error());
  return read_tavily_results(*answer, query.count);
}

Result<WebSearchResults> search_ddg(const WebQuery& query, const WebSearchOptions& options) {
  // Both parsers have the same signature, so the pairs share one type and fit in one list. The
  // lite page is requested only after the HTML page has loaded and given no results; a failed load
  // ends the search at once.
  for (const auto& [endpoint, parse] : {std::pair(options.ddg_html_url, &parse_ddg_html),
                                        std::pair(options.ddg_lite_url, &parse_ddg_lite)}) {
    const auto page = load_ddg_page(url_for(endpoint, query), options.provider_limit);
    if (!page) return fail(page.error());
    if (auto results = parse(*page, query.count); !results.empty()) return results;
  }
  return fail("DuckDuckGo не вернул результатов (возможно, капча или лимит запросов)");
}

}  // namespace zub
