#include "base/text.h"

#include "support/matchers.h"

namespace zub::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(Text, WhiteSpaceIsUnicodes) {
  EXPECT_EQ(trim("\u00A0\t слово \u2003\n"), "слово");
  EXPECT_EQ(trim(" \u3000 "), "");
  EXPECT_EQ(trim("\u200Bx"), "\u200Bx");
  EXPECT_EQ(trim_end("x \x80"), "x \x80");
  EXPECT_EQ(collapse_white_space("\n one \t\u00A0two\r\n"), "one two");
}

TEST(Text, SplitsLines) {
  EXPECT_THAT(split_lines(""), IsEmpty());
  EXPECT_THAT(split_lines("a\r\n\nb\n"), ElementsAre("a", "", "b"));
  EXPECT_THAT(split_lines("a\rb\r"), ElementsAre("a\rb\r"));
}

TEST(Text, LowerCasingIsTheFullOne) {
  EXPECT_EQ(to_lower("ПРИВЕТ, Ёж"), "привет, ёж");
  EXPECT_EQ(to_lower("İ ΟΔΟΣ"), "i\u0307 οδος");
}

TEST(Text, DecodesOnlyWholePercentEscapes) {
  EXPECT_EQ(percent_decode("%D1%8f%2d+"), "я-+");
  EXPECT_EQ(percent_decode("%-1%4x%%4"), "%-1%4x%%4");
}

}  // namespace
}  // namespace zub::test
