#include "base/json.h"

#include "base/utf8.h"
#include "support/matchers.h"

namespace zub::test {
namespace {

using namespace std::string_view_literals;
using testing::StartsWith;

std::string nested(size_t depth) {
  return std::string(depth, '[') + std::string(depth, ']');
}

TEST(Json, BoundsTheNestingButNotBracketsInStrings) {
  EXPECT_THAT(parse_json(nested(max_json_depth)), Succeeds());
  EXPECT_THAT(parse_json(nested(1'000'000)), FailsWith(StartsWith("recursion limit exceeded")));
  EXPECT_THAT(parse_json(R"("\")" + nested(500) + '"'), Succeeds());
}

TEST(Json, AnErrorGivesThePositionAndNothingOfTheText) {
  EXPECT_THAT(parse_json("{\n \"key\": secret}"), FailsWith("invalid JSON at line 2 column 9"));
}

TEST(Json, RefusesWhatIsNotOneValue) {
  for (const auto text : {""sv, "{} x"sv, "{}\0x"sv, "1e999"sv, "\"\xFF\""sv}) {
    EXPECT_THAT(parse_json(text), FailsWith(StartsWith("invalid JSON"))) << text;
  }
}

TEST(Json, TakesHalfACharacterAloneForTheReplacementCharacter) {
  const std::pair<std::string_view, std::string_view> cases[] = {
      {R"("ab\ud83d")", "ab\uFFFD"},
      {R"("\uDE00 x")", "\uFFFD x"},
      {R"("\ud83d\ud83d\ude00\ude00")", "\uFFFD😀\uFFFD"},
      {R"("\ud83dx\ude00")", "\uFFFDx\uFFFD"},
      {R"("\\ud83d \\\ud83d")", "\\ud83d \\\uFFFD"},
      {R"("\ufffd\ud83d")", "\uFFFD\uFFFD"},
  };
  for (const auto& [text, value] : cases) {
    EXPECT_EQ(parse_json(text).value(), value) << text;
  }

  EXPECT_EQ(parse_json(R"({"\ud83d":"\ude00"})").value(), Json::parse(R"({"\ufffd":"\ufffd"})"));
  EXPECT_THAT(parse_json("[\"\\ud83d\",\n x]"), FailsWith("invalid JSON at line 2 column 2"));
}

TEST(Json, CanKeepTheHalvesAtTheEdgesOfAStringToJoin) {
  const auto kept =
      parse_json(R"({"\ud83d":["ab\ud83d", "\ude00 x", "a\ud83db", "\ude00\ud83d", "\ud83d"]})",
                 LoneHalves::keep_at_edges);
  const std::string high = utf8_half(0xD83D);
  const std::string low = utf8_half(0xDE00);
  ASSERT_THAT(kept, Succeeds());
  EXPECT_EQ(kept->begin().key(), "\uFFFD");
  EXPECT_EQ(kept->front(), Json::array({"ab" + high, low + " x", "a\uFFFDb", low + high, high}));
}

}  // namespace
}  // namespace zub::test
