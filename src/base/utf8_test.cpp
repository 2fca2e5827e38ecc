#include "base/utf8.h"

#include <vector>

#include "support/matchers.h"

namespace zub::test {
namespace {

TEST(Utf8, RepairsInvalidSequences) {
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"a\xFFz", "a�z"},
      {"cut \xF0\x9F\x98", "cut �"},
      {"\xC0\xAF", "��"},
      {"\xED\xA0\x80", "���"},
  };
  for (const auto& [bytes, repaired] : cases) {
    EXPECT_FALSE(is_valid_utf8(bytes));
    EXPECT_EQ(to_valid_utf8(bytes), repaired);
    EXPECT_TRUE(is_valid_utf8(repaired));
  }
}

TEST(Utf8, CountsCharactersRatherThanBytes) {
  EXPECT_EQ(count_chars("aя😀"), 3);
  EXPECT_EQ(count_utf16_units("aя😀"), 4);
  EXPECT_EQ(take_chars("😀яa", 2), "😀я");
  EXPECT_EQ(take_chars("я", 5), "я");
}

TEST(Utf8, JoinsTheHalvesOfACharacterCutBetweenPieces) {
  const std::string high = utf8_half(0xD83D);
  const std::string low = utf8_half(0xDE00);
  const std::pair<std::vector<std::string>, std::vector<std::string>> cases[] = {
      {{"ab" + high, low + " x"}, {"ab", "😀 x", ""}},
      {{high, "", low}, {"", "", "😀", ""}},
      {{high + low + high, high, "x" + low}, {"😀", "\uFFFD", "\uFFFDx\uFFFD", ""}},
      {{low + "a", "b" + high}, {"\uFFFDa", "b", "\uFFFD"}},
      {{"\xED\x9F\xBF" + high}, {"\xED\x9F\xBF", "\uFFFD"}},
  };
  for (const auto& [pieces, joined] : cases) {
    Utf16HalfJoiner joiner;
    std::vector<std::string> passed_on;
    for (const std::string& piece : pieces) passed_on.push_back(joiner.join(piece));
    passed_on.push_back(joiner.finish());
    EXPECT_EQ(passed_on, joined);
  }

  EXPECT_EQ(join_utf16_halves("a" + high + low + "b" + low + high), "a😀b\uFFFD\uFFFD");
}

}  // namespace
}  // namespace zub::test
