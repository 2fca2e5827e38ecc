#pragma once

#include <string>
#include <string_view>

#include "base/result.h"
#include "web/browser_profile.h"
#include "web/search_result.h"

namespace zub {

struct WebSearchOptions {
  std::string brave_url = "https://api.search.brave.com/res/v1/web/search";
  std::string tavily_url = "https://api.tavily.com/search";
  std::string ddg_html_url = "https://html.duckduckgo.com/html/";
  std::string ddg_lite_url = "https://lite.duckduckgo.com/lite/";
  Duration searxng_limit = 10s;
  Duration provider_limit = browser_time_limit;
};

struct WebQuery {
  std::string text;
  size_t count;
};

Result<WebSearchResults> search_searxng(const WebQuery& query, std::string_view address,
                                        const WebSearchOptions& options);
Result<WebSearchResults> search_brave(const WebQuery& query, const std::string& api_key,
                                      const WebSearchOptions& options);
Result<WebSearchResults> search_tavily(const WebQuery& query, const std::string& api_key,
                                       const WebSearchOptions& options);

/// Asks the lite page when the HTML page shows no results. Finding none on either is a failure,
/// because that is how a captcha looks.
Result<WebSearchResults> search_ddg(const WebQuery& query, const WebSearchOptions& options);

}  // namespace zub
