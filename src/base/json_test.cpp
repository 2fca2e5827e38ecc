#include "base/json.h"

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
  for (const auto text : {""sv, "{} x"sv, "{}\0x"sv, "1e999"sv, R"("\ud800")"sv, "\"\xFF\""sv}) {
    EXPECT_THAT(parse_json(text), FailsWith(StartsWith("invalid JSON"))) << text;
  }
}

}  // namespace
}  // namespace zub::test
