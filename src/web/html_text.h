#pragma once

#include <string>
#include <string_view>

// These take valid UTF-8 with any markup, however broken, and need time linear in its length.
namespace zub {

struct PageText {
  /// Empty when the page has none.
  std::string title;
  /// Lines that are not empty and have single blanks between their words.
  std::string text;
};

/// What a reader would see of a page, without its scripts, styles and navigation.
PageText html_to_text(std::string_view html);

/// The text of a fragment, on one line.
std::string strip_tags(std::string_view fragment);

}  // namespace zub
