#include "base/utf8.h"

#include <algorithm>
#include <array>

#include <unicode/utf8.h>

namespace zub {
namespace {

/// Negative for an invalid sequence, of which the longest valid start is removed.
UChar32 pop_checked(std::string_view& text) {
  const auto available = static_cast<int32_t>(std::min<size_t>(text.size(), U8_MAX_LENGTH));
  int32_t used = 0;
  UChar32 character = 0;
  U8_NEXT(text.data(), used, available, character);
  text.remove_prefix(used);
  return character;
}

size_t valid_prefix_size(std::string_view bytes) {
  std::string_view rest = bytes;
  while (!rest.empty()) {
    const size_t valid = bytes.size() - rest.size();
    if (pop_checked(rest) < 0) return valid;
  }
  return bytes.size();
}

}  // namespace

char32_t pop_char(std::string_view& text) {
  const UChar32 character = pop_checked(text);
  return character < 0 ? replacement_character : static_cast<char32_t>(character);
}

void append_char(std::string& text, char32_t character) {
  std::array<char, U8_MAX_LENGTH> bytes{};
  size_t size = 0;
  U8_APPEND_UNSAFE(bytes, size, character);
  text.append(bytes.data(), size);
}

bool is_valid_utf8(std::string_view bytes) {
  return valid_prefix_size(bytes) == bytes.size();
}

std::string to_valid_utf8(std::string_view bytes) {
  std::string text;
  text.reserve(bytes.size());
  while (!bytes.empty()) {
    const size_t valid = valid_prefix_size(bytes);
    text.append(bytes.substr(0, valid));
    bytes.remove_prefix(valid);
    if (!bytes.empty()) append_char(text, pop_char(bytes));
  }
  return text;
}

size_t unfinished_char_size(std::string_view bytes) {
  for (size_t size = 1; size < U8_MAX_LENGTH && size <= bytes.size(); ++size) {
    const char byte = bytes[bytes.size() - size];
    if (U8_IS_TRAIL(byte)) continue;
    return static_cast<size_t>(U8_COUNT_TRAIL_BYTES(byte)) >= size ? size : 0;
  }
  return 0;
}

size_t count_chars(std::string_view text) {
  size_t count = 0;
  for (; !text.empty(); ++count) pop_char(text);
  return count;
}

size_t count_utf16_units(std::string_view text) {
  size_t count = 0;
  while (!text.empty()) count += pop_char(text) > U'\uFFFF' ? 2 : 1;
  return count;
}

std::string_view take_chars(std::string_view text, size_t count) {
  std::string_view rest = text;
  for (; count > 0 && !rest.empty(); --count) pop_char(rest);
  return text.substr(0, text.size() - rest.size());
}

}  // namespace zub
