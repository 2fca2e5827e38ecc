/*
 * Feeds one arbitrary page to the text extractor and to both search result parsers, and checks
 * their output for valid UTF-8, tidy lines and the result limit.
 */
#include "base/text.h"
#include "base/utf8.h"
#include "fuzz/fuzzer.h"
#include "web/ddg_pages.h"
#include "web/html_text.h"

namespace zub {
namespace {

constexpr size_t max_results = 3;

void check_results(const WebSearchResults& results) {
  require(results.size() <= max_results, "there are no more results than asked for");
  for (const WebSearchResult& result : results) {
    require(is_valid_utf8(result.title) && is_valid_utf8(result.snippet), "a result is UTF-8");
  }
}

}  // namespace

void try_input(std::string_view bytes) {
  const std::string html = to_valid_utf8(bytes);

  const PageText page = html_to_text(html);
  require(is_valid_utf8(page.title) && is_valid_utf8(page.text), "the text is UTF-8");
  for (const std::string_view line : split_lines(page.text)) {
    // Equality with the collapsed form rules out white space at the ends and runs of it inside.
    require(!line.empty() && line == collapse_white_space(line), "a line is tidy");
  }

  check_results(parse_ddg_html(html, max_results));
  check_results(parse_ddg_lite(html, max_results));
}

}  // namespace zub
