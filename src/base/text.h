#pragma once

#include <string>
#include <string_view>
#include <vector>

// Text is UTF-8 and white space is Unicode's White_Space. A view points into the text passed in.
namespace zub {

inline constexpr std::string_view byte_order_mark = "\uFEFF";

std::string_view trim_start(std::string_view text);
std::string_view trim_end(std::string_view text);
std::string_view trim(std::string_view text);

/// The words of `text`, joined by single blanks.
std::string collapse_white_space(std::string_view text);

/// Keeps empty pieces, so there is always one more piece than separators.
std::vector<std::string_view> split(std::string_view text, char separator);

/// Lines end in "\n" or "\r\n"; a final line end starts no further line.
std::vector<std::string_view> split_lines(std::string_view text);

bool contains(std::string_view text, std::string_view part);

/// False, with `text` unchanged, when it does not begin with `prefix`.
bool remove_prefix(std::string_view& text, std::string_view prefix);

/// False, with `text` unchanged, when it does not end with `suffix`.
bool remove_suffix(std::string_view& text, std::string_view suffix);

/// From left to right, without looking again at what was put in. `from` must not be empty.
std::string replace_all(std::string_view text, std::string_view from, std::string_view to);

/// Unicode's full lower-casing, the same in every locale.
std::string to_lower(std::string_view text);
std::string to_ascii_lower(std::string_view text);

/// Decodes each "%XX" and leaves any other "%" as it is. The result may not be valid UTF-8.
std::string percent_decode(std::string_view text);

}  // namespace zub
