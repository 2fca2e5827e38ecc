/*
 * Maps the JSON answers of three search services to one result type. Each reader walks the
 * service's result array in order until it has enough, and treats an absent text as empty. Titles
 * and snippets are cleaned as each reader needs: tags are stripped for Brave, and long snippets
 * are shortened for the other two.
 */
#include "web/provider_answers.h"

#include <set>

#include "base/text.h"
#include "base/utf8.h"
#include "web/html_text.h"

namespace zub {
namespace {

std::string text_of(const Json& result, std::string_view name) {
  return std::string(text_member(result, name).value_or(""));
}

std::string shorten(std::string_view snippet) {
  constexpr size_t max_snippet_chars = 400;
  return std::string(take_chars(snippet, max_snippet_chars));
}

}  // namespace

WebSearchResults read_searxng_results(const Json& answer, size_t count) {
  WebSearchResults results;
  std::set<std::string> taken;
  for (const Json& result : array_member(answer, "results")) {
    if (results.size() == count) break;
    const std::string url = text_of(result, "url");
    // The prefix is tested first, so unusable addresses never enter the set. Of several results
    // with one address the first is kept, and skipped ones do not count toward the limit.
    if (!url.starts_with("http") || !taken.insert(url).second) continue;

    const std::string title(trim(text_of(result, "title")));
    const std::string content = collapse_white_space(text_of(result, "content"));
    results.push_back({title.empty() ? url : title, url, shorten(content)});
  }
  return results;
}

WebSearchResults read_brave_results(const Json& answer, size_t count) {
  WebSearchResults results;
  for (const Json& result : array_member(member(answer, "web"), "results")) {
    if (results.size() == count) break;
    results.push_back({strip_tags(text_of(result, "title")), text_of(result, "url"),
                       strip_tags(text_of(result, "description"))});
  }
  return results;
}

WebSearchResults read_tavily_results(const Json& answer, size_t count) {
  WebSearchResults results;
  for (const Json& result : array_member(answer, "results")) {
    if (results.size() == count) break;
    results.push_back(
        {text_of(result, "title"), text_of(result, "url"), shorten(text_of(result, "content"))});
  }
  return results;
}

}  // namespace zub
