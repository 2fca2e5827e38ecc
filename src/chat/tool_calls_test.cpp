#include "chat/tool_calls.h"

#include <gtest/gtest.h>

namespace zub {
namespace {

using Calls = std::vector<ToolCall>;

TEST(ToolCalls, AreFoldedFromDeltasOfEveryStyle) {
  const std::pair<const char*, Calls> cases[] = {
      // By index, interleaved.
      {R"([{"index":0, "id":"a", "function":{"name":"read", "arguments":"[1"}},
           {"index":1, "id":"b", "function":{"name":"list", "arguments":" "}},
           {"index":0, "function":{"arguments":",2] "}}])",
       {{"a", "read", "[1,2] "}, {"b", "list", "{}"}}},
      // By id, or else to the last call; the name repeated or in pieces.
      {R"([{"id":"a", "function":{"name":"read"}},
           {"id":"b", "function":{"name":"li"}},
           {"function":{"name":"st"}},
           {"id":"a", "function":{"name":"read", "arguments":{"path":"x"}}}])",
       {{"a", "read", R"({"path":"x"})"}, {"b", "list", "{}"}}},
      // Numbered after the nameless ones are gone.
      {R"([{"index":0, "id":"nameless"}, {"index":3, "function":{"name":"read", "arguments":5}}])",
       {{"call_0", "read", "{}"}}},
      {R"([null, 5, {"index":18446744073709551615, "function":{"name":"absurd"}}])", {}},
  };

  for (const auto& [deltas, expected] : cases) {
    Calls calls;
    for (const Json& delta : Json::parse(deltas)) accumulate_tool_call_deltas(calls, delta);
    merge_tool_calls(calls);
    EXPECT_EQ(OrderedJson(calls).dump(), OrderedJson(expected).dump());
  }
}

}  // namespace
}  // namespace zub
