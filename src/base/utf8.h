#pragma once

#include <string>
#include <string_view>

// A character here is a Unicode scalar value.
namespace zub {

inline constexpr char32_t replacement_character = U'\uFFFD';

/// Removes the first character from `text`, which must not be empty. An invalid sequence gives
/// `replacement_character`.
char32_t pop_char(std::string_view& text);

void append_char(std::string& text, char32_t character);

bool is_valid_utf8(std::string_view bytes);

/// Replaces each invalid sequence by `replacement_character`.
std::string to_valid_utf8(std::string_view bytes);

/// How many bytes at the end begin a character that the next bytes of a stream may finish.
size_t unfinished_char_size(std::string_view bytes);

size_t count_chars(std::string_view text);
size_t count_utf16_units(std::string_view text);

/// The first `count` characters, or all when there are fewer.
std::string_view take_chars(std::string_view text, size_t count);

}  // namespace zub
