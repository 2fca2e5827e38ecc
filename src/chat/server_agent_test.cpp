#include "chat/server_agent.h"

#include "support/chat_test.h"
#include "support/waiting.h"

namespace zub {
namespace {

using namespace test;
using testing::ElementsAre;
using testing::StartsWith;

class ServerAgent : public ChatTest {
 protected:
  Result<> run(const Handler& handler, const AgentReq& req = {"s", model}) {
    server.on("POST /api/v1/agent/stream", handler);
    return agent_stream(emit, store, account, chat, req);
  }
};

TEST_F(ServerAgent, RelaysEachWellFormedLineOnce) {
  // The halves of 😀, as a server that cuts its text by UTF-16 units sends them: the page joins
  // them.
  const std::string body =
      "{\"v\": \"Да\"}\r\n\nbroken {\n[2]\n{\"v\":\"ab\\ud83d\"}\n{\"v\":\"\\ude00\"}";

  EXPECT_THAT(run(stream(byte_by_byte(body))), Succeeds());
  EXPECT_THAT(events(), ElementsAre(R"(agent-s {"v": "Да"})", "agent-s [2]",
                                    R"(agent-s {"v":"ab\ud83d"})", R"(agent-s {"v":"\ude00"})"));
}

TEST_F(ServerAgent, ContinuesOnlyAConversationWithAWellFormedId) {
  const auto body_for = [&](const std::string& chat_id) {
    EXPECT_THAT(run(reply(200), {"s", "zub-tern-1", {}, chat_id}), Succeeds());
    return server.requests().back().body;
  };

  EXPECT_EQ(body_for("a-B_1"),
            R"({"chatId":"a-B_1","messages":[],"model":"zub-tern-1-2","surface":"ide"})");
  for (const std::string& chat_id : {std::string("a.b"), std::string(65, 'a'), std::string()}) {
    EXPECT_THAT(body_for(chat_id), StartsWith(R"({"messages")"));
  }
}

TEST_F(ServerAgent, EndsQuietlyWhenCancelledBeforeOrAfterTheHead) {
  const Handler cancel_then_stall = [&](Exchange& exchange) {
    agent_cancel(chat, "s");
    exchange.stall();
  };
  EXPECT_THAT(run(cancel_then_stall), Succeeds());

  EXPECT_THAT(run([&](Exchange& exchange) {
                exchange.start(200);
                exchange.send("1\n");
                EXPECT_TRUE(eventually([&] { return !events().empty(); }));
                cancel_then_stall(exchange);
              }),
              Succeeds());
  EXPECT_TRUE(eventually([&] { return server.open_connections() == 0; }));
}

TEST_F(ServerAgent, SaysWhatWentWrong) {
  EXPECT_THAT(run(reply(401)), FailsWith("Сессия Zub истекла: войдите в аккаунт заново"));
  EXPECT_THAT(run(reply(404)), FailsWith("Агент пока недоступен"));
  EXPECT_THAT(run(reply(502)), FailsWith("Агент: ошибка сервера (502)"));
  EXPECT_THAT(run(hang_up()), FailsWith("Не удалось подключиться к серверу Zub"));
  EXPECT_THAT(run(stream({"1\n"}, Ending::cut)), FailsWith(StartsWith("error reading")));
  EXPECT_THAT(run(reply(200), {"s", "other"}), FailsWith(StartsWith("модель `other`")));

  chat.limits.agent_silence = 50ms;
  EXPECT_THAT(run(stall()), FailsWith("Агент не ответил вовремя"));

  break_keyring();
  EXPECT_THAT(run(reply(200)), FailsWith("Войдите в аккаунт Zub, чтобы пользоваться агентом"));
}

}  // namespace
}  // namespace zub
