/*
 * Supplies what web requests have in common: the scheme test on the raw address, the browser's
 * request headers, and the reading of a body with an upper bound, repaired to valid UTF-8.
 */
#include "web/browser_profile.h"

#include "base/utf8.h"

namespace zub {

bool has_web_scheme(std::string_view address) {
  return address.starts_with("http://") || address.starts_with("https://");
}

Headers browser_headers(const std::string& accept) {
  return {{"User-Agent", browser_user_agent},
          {"Accept", accept},
          {"Accept-Language", "ru-RU,ru;q=0.9,en-US;q=0.8,en;q=0.7"}};
}

Result<std::string> read_page(HttpResponse& response) {
  constexpr size_t max_page_bytes = 16 * 1024 * 1024;
  const auto body = response.read_body(max_page_bytes);
  if (!body) return fail(body.error().text);
  return to_valid_utf8(*body);
}

}  // namespace zub
