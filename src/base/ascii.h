#pragma once

#include <charconv>
#include <optional>
#include <string_view>

// What protocols mean by letters and digits, whatever the locale.
namespace zub {

constexpr bool is_ascii_digit(char byte) {
  return byte >= '0' && byte <= '9';
}

constexpr bool is_ascii_letter(char byte) {
  return (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z');
}

constexpr bool is_ascii_alphanumeric(char byte) {
  return is_ascii_letter(byte) || is_ascii_digit(byte);
}

/// From the blank to the tilde.
constexpr bool is_ascii_printable(char byte) {
  return byte >= ' ' && byte <= '~';
}

/// Nothing unless all of `text` is one number that fits. Only a signed type takes a "-".
template <class Integer>
std::optional<Integer> parse_integer(std::string_view text, int base = 10) {
  Integer value{};
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value, base);
  if (error != std::errc() || stop != end) return std::nullopt;
  return value;
}

}  // namespace zub
