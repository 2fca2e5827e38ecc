#include "base/text.h"

#include <unicode/bytestream.h>
#include <unicode/casemap.h>
#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include "base/ascii.h"
#include "base/utf8.h"

namespace zub {
namespace {

bool is_white_space(char32_t character) {
  return u_isUWhiteSpace(static_cast<UChar32>(character));
}

}  // namespace

std::string_view trim_start(std::string_view text) {
  std::string_view rest = text;
  while (!rest.empty() && is_white_space(pop_char(rest))) text = rest;
  return text;
}

std::string_view trim_end(std::string_view text) {
  while (!text.empty()) {
    size_t start = text.size() - 1;
    while (start > 0 && U8_IS_TRAIL(text[start])) --start;

    std::string_view last = text.substr(start);
    if (!is_white_space(pop_char(last)) || !last.empty()) break;
    text = text.substr(0, start);
  }
  return text;
}

std::string_view trim(std::string_view text) {
  return trim_end(trim_start(text));
}

std::string collapse_white_space(std::string_view text) {
  std::string collapsed;
  bool in_gap = false;
  for (text = trim(text); !text.empty();) {
    const char32_t character = pop_char(text);
    if (is_white_space(character)) {
      in_gap = true;
      continue;
    }
    if (in_gap) collapsed += ' ';
    in_gap = false;
    append_char(collapsed, character);
  }
  return collapsed;
}

std::vector<std::string_view> split(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  while (true) {
    const size_t end = text.find(separator);
    pieces.push_back(text.substr(0, end));
    if (end == std::string_view::npos) return pieces;
    text.remove_prefix(end + 1);
  }
}

std::vector<std::string_view> split_lines(std::string_view text) {
  auto lines = split(text, '\n');
  const std::string_view unended = lines.back();
  lines.pop_back();

  for (auto& line : lines) remove_suffix(line, "\r");
  if (!unended.empty()) lines.push_back(unended);
  return lines;
}

bool contains(std::string_view text, std::string_view part) {
  return text.find(part) != std::string_view::npos;
}

bool remove_prefix(std::string_view& text, std::string_view prefix) {
  if (!text.starts_with(prefix)) return false;
  text.remove_prefix(prefix.size());
  return true;
}

bool remove_suffix(std::string_view& text, std::string_view suffix) {
  if (!text.ends_with(suffix)) return false;
  text.remove_suffix(suffix.size());
  return true;
}

std::string replace_all(std::string_view text, std::string_view from, std::string_view to) {
  std::string replaced;
  replaced.reserve(text.size());
  for (size_t at = text.find(from); at != std::string_view::npos; at = text.find(from)) {
    replaced.append(text.substr(0, at)).append(to);
    text.remove_prefix(at + from.size());
  }
  replaced.append(text);
  return replaced;
}

std::string to_lower(std::string_view text) {
  std::string lower;
  const auto size = static_cast<int32_t>(text.size());
  icu::StringByteSink<std::string> sink(&lower, size);
  UErrorCode status = U_ZERO_ERROR;
  icu::CaseMap::utf8ToLower("", 0, icu::StringPiece(text.data(), size), sink, nullptr, status);
  return lower;
}

std::string to_ascii_lower(std::string_view text) {
  std::string lower(text);
  for (char& byte : lower) {
    if (byte >= 'A' && byte <= 'Z') byte += 'a' - 'A';
  }
  return lower;
}

std::string percent_decode(std::string_view text) {
  constexpr size_t escape_size = 3;
  std::string decoded;
  while (!text.empty()) {
    const bool may_be_escape = text[0] == '%' && text.size() >= escape_size;
    const auto byte = may_be_escape ? parse_integer<uint8_t>(text.substr(1, 2), 16) : std::nullopt;
    decoded += byte ? static_cast<char>(*byte) : text[0];
    text.remove_prefix(byte ? escape_size : 1);
  }
  return decoded;
}

}  // namespace zub
