#pragma once

#include <string>
#include <string_view>

#include "net/http.h"

// How the host presents itself to web sites: as a desktop browser.
namespace zub {

inline constexpr Duration browser_time_limit = 20s;

inline constexpr const char* browser_user_agent =
    "Mozilla/5.0 (X11; Linux x86_64; rv:128.0) Gecko/20100101 Firefox/128.0";
inline constexpr const char* browser_accept =
    "text/html,application/xhtml+xml,application/xml;q=0.9,*/*;q=0.8";

/// Stricter than the URL parser: the scheme comes first, in lower case and with both slashes.
bool has_web_scheme(std::string_view address);

Headers browser_headers(const std::string& accept = browser_accept);

/// The body as valid UTF-8, whatever charset it claims. Of a very long one, its first 16 MiB.
Result<std::string> read_page(HttpResponse& response);

}  // namespace zub
