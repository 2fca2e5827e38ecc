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

/// The three bytes that a lone UTF-16 half is carried in while the rest of its character may still
/// come. Valid UTF-8 never holds them.
inline constexpr size_t utf8_half_size = 3;
std::string utf8_half(char16_t half);

/// Valid UTF-8 of a text that holds halves as `utf8_half`: a high half followed at once by a low
/// half becomes the character that the two make, and any other half `replacement_character`.
std::string join_utf16_halves(std::string_view text);

/// Joins the halves of characters that a sender cut in two by UTF-16 units, across the pieces of
/// one text that `parse_json` gave with `LoneHalves::keep_at_edges`.
class Utf16HalfJoiner {
 public:
  /// What can be passed on of `piece`, as valid UTF-8. A high half at its end waits for the next.
  std::string join(std::string_view piece);

  /// A half that still waits, as `replacement_character`.
  std::string finish();

 private:
  std::string waiting_;
};

size_t count_chars(std::string_view text);
size_t count_utf16_units(std::string_view text);

/// The first `count` characters, or all when there are fewer.
std::string_view take_chars(std::string_view text, size_t count);

}  // namespace zub
