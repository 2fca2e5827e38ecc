#include "base/utf8.h"

#include <algorithm>
#include <array>
#include <optional>
#include <utility>

#include <unicode/utf16.h>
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

/// The unit of the half that `text` begins with, if it does.
std::optional<char16_t> leading_half(std::string_view text) {
  if (text.size() < utf8_half_size || text[0] != '\xED') return std::nullopt;
  const auto second = static_cast<unsigned char>(text[1]);
  const auto third = static_cast<unsigned char>(text[2]);
  if (second < 0xA0 || second > 0xBF || !U8_IS_TRAIL(third)) return std::nullopt;
  return static_cast<char16_t>(0xD000 | (second & 0x3F) << 6 | (third & 0x3F));
}

bool ends_with_high_half(std::string_view text) {
  if (text.size() < utf8_half_size) return false;
  const auto half = leading_half(text.substr(text.size() - utf8_half_size));
  return half && U16_IS_LEAD(*half);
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

std::string utf8_half(char16_t half) {
  return {'\xED', static_cast<char>(0x80 | (half >> 6 & 0x3F)),
          static_cast<char>(0x80 | (half & 0x3F))};
}

std::string join_utf16_halves(std::string_view text) {
  std::string joined;
  joined.reserve(text.size());
  for (size_t start = 0;;) {
    const size_t half_start = text.find('\xED', start);
    const auto half = leading_half(text.substr(std::min(half_start, text.size())));
    if (!half) {
      if (half_start == std::string_view::npos) return joined.append(text);
      start = half_start + 1;
      continue;
    }

    joined.append(text.substr(0, half_start));
    text.remove_prefix(half_start + utf8_half_size);
    start = 0;

    const auto partner = leading_half(text);
    if (U16_IS_LEAD(*half) && partner && U16_IS_TRAIL(*partner)) {
      append_char(joined, U16_GET_SUPPLEMENTARY(*half, *partner));
      text.remove_prefix(utf8_half_size);
    } else {
      append_char(joined, replacement_character);
    }
  }
}

std::string Utf16HalfJoiner::join(std::string_view piece) {
  if (piece.empty()) return {};

  std::string waited = std::exchange(waiting_, {});
  if (ends_with_high_half(piece)) {
    waiting_ = piece.substr(piece.size() - utf8_half_size);
    piece.remove_suffix(utf8_half_size);
  }
  if (waited.empty()) return join_utf16_halves(piece);
  return join_utf16_halves(waited.append(piece));
}

std::string Utf16HalfJoiner::finish() {
  return join_utf16_halves(std::exchange(waiting_, {}));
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
