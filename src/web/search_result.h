/*
 * Carries one web hit as three plain strings and writes it as a JSON object with the same three
 * keys.
 */
#pragma once

#include <string>
#include <vector>

#include "base/json.h"

namespace zub {

struct WebSearchResult {
  std::string title;
  std::string url;
  std::string snippet;
};

using WebSearchResults = std::vector<WebSearchResult>;

inline void to_json(OrderedJson& json, const WebSearchResult& result) {
  json = {{"title", result.title}, {"url", result.url}, {"snippet", result.snippet}};
}

}  // namespace zub
