#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "web/providers.h"

namespace zub {

/// Asks the SearXNG instance first when there is one, and the provider when that fails or finds
/// nothing. Any provider but "brave" and "tavily" is DuckDuckGo.
Result<WebSearchResults> search_web(const std::string& query,
                                    const std::optional<std::string>& provider,
                                    const std::optional<std::string>& api_key,
                                    std::optional<uint64_t> count,
                                    const std::optional<std::string>& searxng_url,
                                    const WebSearchOptions& options = {});

}  // namespace zub
