#include "web/html_text.h"

#include <fmt/core.h>

#include "base/text.h"
#include "web/entities.h"
#include "web/pattern.h"

namespace zub {
namespace {

/// From one of these opening tags to the first closing tag of any of them.
const RE2& non_content_element() {
  static const RE2& pattern = compile_for_good(
      fmt::format("(?s)<{names}(?:[^{word}].*?)?\?</[{space}]*{names}[{space}]*>",
                  fmt::arg("names", "(?i:script|style|noscript|svg|head|nav|footer|iframe)"),
                  fmt::arg("word", word_characters), fmt::arg("space", white_space_characters)));
  return pattern;
}

/// A tag whose name is one of `names`, and does not merely begin so.
const RE2& compile_tag(std::string_view names) {
  return compile_for_good(fmt::format("<[{}]*(?i:{})(?:[^{}>][^>]*)?>", white_space_characters,
                                      names, word_characters));
}

std::string remove_tags(std::string_view html) {
  std::string text;
  text.reserve(html.size());
  while (true) {
    const size_t start = html.find('<');
    const size_t end = html.find('>', start);
    if (end == std::string_view::npos) break;
    text += html.substr(0, start);
    html.remove_prefix(end + 1);
  }
  text += html;
  return text;
}

std::string title_of(std::string_view html) {
  static const RE2& element = compile_for_good("(?is)<title[^>]*>.*?</title>");
  // Asking for no group keeps RE2 on its fast engine; the element's own tags go with the others.
  re2::StringPiece found;
  if (!element.Match(html, 0, html.size(), RE2::UNANCHORED, &found, 1)) return "";

  const std::string_view whole(found.data(), found.size());
  return strip_tags(whole.substr(0, whole.rfind('<')));
}

std::string tidy_text_lines(std::string_view text) {
  std::string tidy;
  while (!text.empty()) {
    const std::string_view line = text.substr(0, text.find('\n'));
    text.remove_prefix(std::min(line.size() + 1, text.size()));

    const std::string words = collapse_white_space(line);
    if (!words.empty() && !tidy.empty()) tidy += '\n';
    tidy += words;
  }
  return tidy;
}

}  // namespace

std::string strip_tags(std::string_view fragment) {
  return collapse_white_space(decode_entities(remove_tags(fragment)));
}

PageText html_to_text(std::string_view html) {
  static const RE2& comment = compile_for_good("(?s)<!--.*?-->");
  static const RE2& line_end = compile_tag("br|/p|/div|/li|/h[1-6]|/tr|/pre|/section|/article");
  static const RE2& list_item = compile_tag("li");

  std::string page(html);
  RE2::GlobalReplace(&page, non_content_element(), " ");
  RE2::GlobalReplace(&page, comment, " ");
  RE2::GlobalReplace(&page, line_end, "\n");
  RE2::GlobalReplace(&page, list_item, "\n• ");

  // Decoding comes last, so that escaped markup stays in the text.
  return {title_of(html), tidy_text_lines(decode_entities(remove_tags(page)))};
}

}  // namespace zub
