/*
 * Runs chat_complete against a scripted server and checks the message it gives or the wording of
 * its failure. The helper `complete` installs the handler for the completions route before each
 * call.
 */
#include "chat/completion.h"

#include "support/chat_test.h"

namespace zub {
namespace {

using namespace test;
using testing::StartsWith;

class Completion : public ChatTest {
 protected:
  Result<Json> complete(const Handler& handler) {
    server.on(completions, handler);
    return chat_complete(store, account, chat, {.model = "zub-tern-1"});
  }
};

TEST_F(Completion, GivesTheMessageAsItCameWithTheModelThatAnswered) {
  EXPECT_EQ(complete(reply(200, R"({"choices":[{"message":{"content":"a","own":1}}]})")).value(),
            Json::parse(R"({"content":"a","own":1,"zub_model":"zub-tern-1-2"})"));
  EXPECT_EQ(server.requests().at(0).json()["stream"], false);

  EXPECT_TRUE(complete(reply(200, R"({"choices":[]})")).value().is_null());
}

TEST_F(Completion, KeepsAnAnswerThatHoldsHalfACharacter) {
  const auto message =
      complete(reply(200, R"({"choices":[{"message":{"content":"ab\ud83d x"}}]})"));
  EXPECT_EQ(message.value()["content"], "ab\uFFFD x");
}

TEST_F(Completion, SaysWhatWentWrong) {
  EXPECT_THAT(complete(reply(200, R"({"error":{"message":"x"}})")), FailsWith("x"));
  EXPECT_THAT(complete(reply(200, "<html>")), FailsWith(StartsWith("bad JSON: ")));
  EXPECT_THAT(complete(reply(429, "slow down")), FailsWith("HTTP 429: slow down"));

  // Shortened so that the silent server below ends the wait after 50 ms instead of the default 300
  // s.
  chat.limits.completion = 50ms;
  EXPECT_THAT(complete(stall()), FailsWith("operation timed out"));
}

}  // namespace
}  // namespace zub
