#pragma once

#include "base/json.h"
#include "web/search_result.h"

// The search services' answers, which may have any shape. Each gives at most `count` results.
namespace zub {

/// Drops results without a web address and those whose address came before.
WebSearchResults read_searxng_results(const Json& answer, size_t count);

WebSearchResults read_brave_results(const Json& answer, size_t count);
WebSearchResults read_tavily_results(const Json& answer, size_t count);

}  // namespace zub
