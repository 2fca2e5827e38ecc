/*
 * Pins down which texts parse_front_matter accepts and what it takes from them, through one table
 * of good texts and one of bad ones.
 */
#include "workspace/front_matter.h"

#include "support/matchers.h"

namespace zub::test {
namespace {

using testing::FieldsAre;
using testing::Optional;

TEST(FrontMatter, GivesTheNameAndDescription) {
  // In turn: a colon inside the value, byte order marks with loose spacing, nested quotes, a
  // repeated name, and a second fence too early to close the block.
  const std::vector<std::array<const char*, 3>> cases{
      {"---\nname: a\ndescription: b: c\n---\nname: body", "a", "b: c"},
      {"\uFEFF\uFEFF---\r\n name :a \r\ndescription:\r\n---more", "a", ""},
      {"---\nname: \"'a'\"\ndescription: '\"b\"'\n---", "a", "\"b\""},
      {"---\nname: first\nstray line\nname: last\n---", "last", ""},
      {"---\n---\nname: runs on\n---", "runs on", ""},
  };
  for (const auto& [text, name, description] : cases) {
    EXPECT_THAT(parse_front_matter(text), Optional(FieldsAre(name, description))) << text;
  }
}

TEST(FrontMatter, NeedsBothFencesAndAName) {
  // In the last text the block closes while empty, so the name after it doesn't count.
  for (const char* text :
       {"", "---", "name: a", "--- \nname: a\n---", "----\nname: a\n---", "---\nname: a\n",
        "---\nName: a\n---", "---\nname: ''\n---", "---\n\n---\nname: a\n---"}) {
    EXPECT_FALSE(parse_front_matter(text)) << text;
  }
}

}  // namespace
}  // namespace zub::test
