/*
 * Feeds well-formed and misshapen results through the conversion and compares the exact text.
 */
#include "mcp/tool_result.h"

#include <gtest/gtest.h>

namespace zub::test {
namespace {

TEST(ToolResult, BecomesTextWhateverItsShape) {
  // In the second case 1 and the numeric type are skipped, while the text part without text still
  // adds its line feed, hence the empty first line.
  const std::vector<std::pair<const char*, const char*>> cases{
      {R"({"content":[{"type":"text","text":" a"},{"type":"text","text":"b\u00a0"}]})", " a\nb"},
      {R"({"content":[1,{"type":2},{"type":"text"},{"type":"image"}]})",
       "\n[image content omitted]"},
      {R"({"isError":true,"content":[{"type":"text","text":"no"}]})", "tool error: no"},
      {R"({"isError":true})", "tool error:"},
      {R"({"isError":"true","content":"text"})", ""},
      {"null", ""},
  };
  for (const auto& [result, text] : cases) EXPECT_EQ(tool_result_text(Json::parse(result)), text);
}

}  // namespace
}  // namespace zub::test
