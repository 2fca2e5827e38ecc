#include "web/entities.h"

#include <array>
#include <optional>

#include <unicode/utf.h>

#include "base/ascii.h"
#include "base/text.h"
#include "base/utf8.h"

namespace zub {
namespace {

/// Applied one after the other, so "&amp;lt;" ends as "<".
constexpr std::array<std::pair<std::string_view, std::string_view>, 7> named_references{{
    {"&amp;", "&"},
    {"&lt;", "<"},
    {"&gt;", ">"},
    {"&quot;", "\""},
    {"&#x27;", "'"},
    {"&#39;", "'"},
    {"&nbsp;", " "},
}};

constexpr std::string_view numeric_start = "&#";

/// Removes the "x41;" or "65;" that follows "&#", and gives its character, or the empty text when
/// the number is none. Nothing, with `text` unchanged, when no reference follows.
std::optional<std::string> pop_numeric_reference(std::string_view& text) {
  std::string_view rest = text;
  const int base = remove_prefix(rest, "x") ? 16 : 10;
  const std::string_view digits = rest.substr(0, rest.find_first_not_of("0123456789abcdefABCDEF"));
  rest.remove_prefix(digits.size());
  if (digits.empty() || !remove_prefix(rest, ";")) return std::nullopt;
  text = rest;

  std::string character;
  const auto number = parse_integer<uint32_t>(digits, base);
  if (number && *number <= U'\U0010FFFF' && !U_IS_SURROGATE(*number)) {
    append_char(character, *number);
  }
  return character;
}

std::string decode_numeric_references(std::string_view text) {
  std::string decoded;
  decoded.reserve(text.size());
  for (size_t at = text.find(numeric_start); at != text.npos; at = text.find(numeric_start)) {
    decoded += text.substr(0, at);
    text.remove_prefix(at + numeric_start.size());
    decoded += pop_numeric_reference(text).value_or(std::string(numeric_start));
  }
  decoded += text;
  return decoded;
}

}  // namespace

std::string decode_entities(std::string_view text) {
  std::string decoded(text);
  for (const auto& [reference, character] : named_references) {
    if (contains(decoded, reference)) decoded = replace_all(decoded, reference, character);
  }
  return decode_numeric_references(decoded);
}

}  // namespace zub
