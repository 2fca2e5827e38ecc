/*
 * Finds header values by name and adds a JSON body or a bearer token to a request.
 */
#include "net/http_request.h"

#include <algorithm>

#include "base/ascii.h"
#include "base/text.h"

namespace zub {

std::vector<std::string_view> header_values(const Headers& headers, std::string_view name) {
  // Both sides are folded to lower case, so "SET-COOKIE" finds "set-cookie".
  const std::string wanted = to_ascii_lower(name);
  std::vector<std::string_view> values;
  for (const Header& header : headers) {
    if (to_ascii_lower(header.name) == wanted) values.emplace_back(header.value);
  }
  return values;
}

std::optional<std::string_view> header_text(const Headers& headers, std::string_view name) {
  const auto values = header_values(headers, name);
  // Only the first value is judged: when it is unfit the result is nothing, even if a later one
  // would pass.
  if (values.empty() || !is_header_text(values.front())) return std::nullopt;
  return values.front();
}

// An empty value passes.
bool is_header_text(std::string_view value) {
  return std::all_of(value.begin(), value.end(),
                     [](char byte) { return is_ascii_printable(byte) || byte == '\t'; });
}

HttpRequest with_json(HttpRequest request, const Json& body) {
  // Added without looking for an earlier `Content-Type`, which would stay in front of it.
  request.headers.push_back({"Content-Type", "application/json"});
  request.body = to_json_text(body);
  return request;
}

Header bearer(std::string_view token) {
  return {"Authorization", fmt::format("Bearer {}", token)};
}

}  // namespace zub
