/*
 * Turns DuckDuckGo's HTML and lite result pages into search results by pattern matching, without
 * building a document tree. Both readers collect the raw link, title and snippet, then hand them
 * to one shared filter, which unwraps the redirect, drops advertisements and addresses that are
 * not http, and strips the tags. Dropped results do not count toward the limit, so reading goes on
 * until enough are kept or the page ends.
 */
#include "web/ddg_pages.h"

#include "base/text.h"
#include "base/utf8.h"
#include "web/entities.h"
#include "web/html_text.h"
#include "web/pattern.h"

namespace zub {
namespace {

constexpr size_t none = std::string_view::npos;

/// The parts of one result, as the page writes them.
struct ResultMarkup {
  std::string href;
  std::string title;
  std::string snippet;
};

bool is_ddg_ad_link(std::string_view url) {
  return contains(url, "duckduckgo.com/y.js");
}

void add_if_usable(WebSearchResults& results, const ResultMarkup& markup) {
  std::string url = unwrap_uddg(markup.href);
  if (!url.starts_with("http") || is_ddg_ad_link(url)) return;
  results.push_back({strip_tags(markup.title), std::move(url), strip_tags(markup.snippet)});
}

// The attributes may come in either order, hence two patterns. The first is tried on the whole
// block before the second, so a link with href first wins even over an earlier one with class
// first.
std::optional<ResultMarkup> read_html_block(std::string_view block) {
  static const RE2& href_first =
      compile_for_good(R"re((?s)<a[^>]*href="([^"]+)"[^>]*class="result__a"[^>]*>(.*?)</a>)re");
  static const RE2& class_first = compile_for_good(fmt::format(
      R"re((?s)class="result__a"[{}]+href="([^"]+)"[^>]*>(.*?)</a>)re", white_space_characters));
  static const RE2& snippet =
      compile_for_good(R"re((?s)class="result__snippet"[^>]*>(.*?)</(?:a|td|div)>)re");

  ResultMarkup markup;
  if (!RE2::PartialMatch(block, href_first, &markup.href, &markup.title) &&
      !RE2::PartialMatch(block, class_first, &markup.href, &markup.title)) {
    return std::nullopt;
  }
  // A block without a snippet still counts; the field then stays empty.
  RE2::PartialMatch(block, snippet, &markup.snippet);
  return markup;
}

}  // namespace

std::string unwrap_uddg(std::string_view href) {
  constexpr std::string_view key = "uddg=";
  const std::string link = decode_entities(href);
  const size_t key_start = link.find(key);
  if (key_start == none) return link.starts_with("//") ? "https:" + link : link;

  const size_t start = key_start + key.size();
  // When no '&' follows, find gives npos, and npos - start still reaches past the end, so substr
  // takes the whole rest.
  const std::string value = link.substr(start, link.find('&', start) - start);
  const std::string decoded = percent_decode(value);
  return is_valid_utf8(decoded) ? decoded : value;
}

WebSearchResults parse_ddg_html(std::string_view page, size_t count) {
  constexpr std::string_view block_mark = R"(class="result__title")";

  WebSearchResults results;
  size_t mark = page.find(block_mark);
  while (mark != none && results.size() < count) {
    page.remove_prefix(mark + block_mark.size());
    // The position is relative to the shortened page, so it is also the length of the current
    // block. For the last block it is npos, and the block runs to the end.
    mark = page.find(block_mark);
    if (const auto markup = read_html_block(page.substr(0, mark))) add_if_usable(results, *markup);
  }
  return results;
}

WebSearchResults parse_ddg_lite(std::string_view page, size_t count) {
  static const RE2& link =
      compile_for_good(R"re((?s)<a[^>]*href="([^"]+)"[^>]*class='result-link'[^>]*>(.*?)</a>)re");
  static const RE2& snippet = compile_for_good("(?s)class='result-snippet'[^>]*>(.*?)</td>");

  WebSearchResults results;
  re2::StringPiece links(page);
  re2::StringPiece snippets(page);
  while (results.size() < count) {
    // Nothing but their order ties snippets to links, so a link that is dropped takes one too.
    ResultMarkup markup;
    if (!RE2::FindAndConsume(&links, link, &markup.href, &markup.title)) break;
    // Searching the same rest again for every further link would take quadratic time.
    if (!RE2::FindAndConsume(&snippets, snippet, &markup.snippet)) snippets = "";
    add_if_usable(results, markup);
  }
  return results;
}

}  // namespace zub
