#include "base/utf8.h"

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

}  // namespace
}  // namespace zub::test
