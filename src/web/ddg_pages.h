#pragma once

#include <string>
#include <string_view>

#include "web/search_result.h"

// DuckDuckGo's two result pages. Each reader gives at most `count` results, all with web addresses
// and none an advertisement. A page that it cannot read gives none.
namespace zub {

WebSearchResults parse_ddg_html(std::string_view page, size_t count);
WebSearchResults parse_ddg_lite(std::string_view page, size_t count);

/// The address behind a result's link, which as a rule leads through DuckDuckGo's own redirect.
std::string unwrap_uddg(std::string_view href);

}  // namespace zub
