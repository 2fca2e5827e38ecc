/*
 * Tests what the record readers accept and refuse, as objects and as arrays.
 */
#include "chat/requests.h"

#include "support/matchers.h"

namespace zub {
namespace {

using namespace test;

template <class Record>
Result<Record> read(const char* text) {
  return Record::read(Json::parse(text));
}

TEST(Requests, RefuseAMemberThatOnlyAnotherRecordHas) {
  const char* with_tools = R"({"stream_id":"s","model":"m","messages":[],"tools":[{}]})";

  EXPECT_EQ(read<TurnReq>(with_tools).value().tools->size(), 1);
  // ChatReq inherits a `tools` member, yet its reader must refuse one from the page; the field
  // list decides, not the struct.
  EXPECT_THAT(read<ChatReq>(with_tools),
              FailsWith("unknown field `tools`, expected one of `temperature`, `max_tokens`, "
                        "`stream_id`, `model`, `messages`, `mode`, `effort`"));
  EXPECT_THAT(read<CompleteReq>(with_tools),
              FailsWith(testing::StartsWith("unknown field `stream_id`")));
}

TEST(Requests, MayComeAsArraysWithOnlyTheChatIdLeftOff) {
  EXPECT_EQ(read<TurnReq>(R"([1,2,"s","m",[],null,"fast","low"])").value().mode, "fast");
  EXPECT_EQ(read<AgentReq>(R"(["s","m",[]])").value().chat_id, std::nullopt);
  // Six values where seven are needed: `effort` is missing. An optional field still needs its
  // place in an array, with null for no value.
  EXPECT_THAT(read<ChatReq>(R"([null,null,"s","m",[],null])"),
              FailsWith("invalid length 6, expected struct ChatReq with 7 elements"));
}

}  // namespace
}  // namespace zub
