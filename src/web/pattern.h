#pragma once

#include <string>
#include <string_view>

#include <re2/re2.h>

namespace zub {

// RE2's own \s and \b know only ASCII. These go between the brackets of a class.
inline constexpr std::string_view white_space_characters = R"(\t-\r\x{85}\p{Z})";
inline constexpr std::string_view word_characters =
    R"(\p{L}\p{M}\p{Nd}\p{Nl}\p{Pc}\x{200C}\x{200D}\x{24B6}-\x{24E9})"
    R"(\x{1F130}-\x{1F149}\x{1F150}-\x{1F169}\x{1F170}-\x{1F189})";

/// For a function's static. It is never destroyed, since a task may use it while the program quits.
inline const RE2& compile_for_good(const std::string& pattern) {
  return *new RE2(pattern);
}

}  // namespace zub
