/*
 * Chooses who answers a web search. The count is brought into range first, then the SearXNG
 * instance is tried, and only an empty outcome there leads on to the provider. The provider's own
 * result or failure is returned as it is.
 */
#include "web/web_search.h"

#include <algorithm>

#include "base/log.h"
#include "base/text.h"

namespace zub {
namespace {

constexpr uint64_t default_count = 5;
constexpr uint64_t max_count = 20;

/// The instance is an extra, so its failure is only noted.
WebSearchResults try_searxng(const WebQuery& query, std::string_view address,
                             const WebSearchOptions& options) {
  if (address.empty()) return {};
  // A failure becomes an empty list, which the caller can't tell from finding nothing.
  auto results = search_searxng(query, address, options);
  if (!results) print_error_line("searxng: " + results.error());
  return std::move(results).value_or(WebSearchResults());
}

}  // namespace

Result<WebSearchResults> search_web(const std::string& query,
                                    const std::optional<std::string>& provider,
                                    const std::optional<std::string>& api_key,
                                    std::optional<uint64_t> count,
                                    const std::optional<std::string>& searxng_url,
                                    const WebSearchOptions& options) {
  // A count of 0 becomes 1, and 25 becomes 20.
  const WebQuery asked{query, std::clamp<uint64_t>(count.value_or(default_count), 1, max_count)};
  // The temporary string that trim reads lives until this call returns.
  auto results = try_searxng(asked, trim(searxng_url.value_or("")), options);
  if (!results.empty()) return results;

  // The match is exact, so "Brave" or no provider goes to DuckDuckGo, which needs no key.
  if (provider != "brave" && provider != "tavily") return search_ddg(asked, options);
  if (!api_key || api_key->empty()) {
    return fail("Для этого провайдера нужен API-ключ (Настройки → Веб-поиск)");
  }
  if (provider == "brave") return search_brave(asked, *api_key, options);
  return search_tavily(asked, *api_key, options);
}

}  // namespace zub
