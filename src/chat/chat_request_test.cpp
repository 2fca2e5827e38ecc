/*
 * Checks how a page's choices become the request for the service: its body, its key and the model
 * reported as routed. Most tests pass a CompleteReq through prepare_chat_request with streamed
 * delivery, then compare the parsed body or the text of the refusal. The account, the key store
 * and the server come from ChatTest. The last test also runs the agent, the screenshot and the
 * warm-up, since they too need the key.
 */
#include "chat/chat_request.h"

#include "chat/agent_image.h"
#include "chat/models.h"
#include "chat/server_agent.h"
#include "support/chat_test.h"

namespace zub {
namespace {

using namespace test;
using testing::HasSubstr;

class ChatRequest : public ChatTest {
 protected:
  Result<PreparedChat> prepare(const CompleteReq& req) {
    return prepare_chat_request(store, account, req, Delivery::streamed);
  }

  Json body_of(const CompleteReq& req) { return Json::parse(prepare(req).value().request.body); }

  const std::vector<Json> tools{Json{{"type", "function"}}};
};

TEST_F(ChatRequest, FillsInTheDefaultsAndTheCurrentModelId) {
  // An empty list of tools counts as none: the expected body has neither `tools` nor
  // `tool_choice`.
  EXPECT_EQ(body_of({.model = "zub-tern-1", .tools = std::vector<Json>()}), Json::parse(R"({
      "model":"zub-tern-1-2", "messages":[], "temperature":0.7, "max_tokens":4096,
      "reasoning_effort":"low", "stream":true, "surface":"ide"})"));
}

TEST_F(ChatRequest, PassesOnThePagesChoicesAndLeavesRoomForReasoning) {
  EXPECT_EQ(body_of({model, {}, tools, 0.0, 1000, "expert", "ultra"}), Json::parse(R"({
      "model":"zub-tern-2", "messages":[], "temperature":0.0, "max_tokens":16384,
      "reasoning_effort":"high", "stream":true, "surface":"ide", "mode":"expert", "effort":"ultra",
      "tools":[{"type":"function"}], "tool_choice":"auto"})"));
  // A larger limit is kept: with `ultra` above, 1000 was raised to 16384, while 20000 goes out as
  // it is.
  EXPECT_EQ(body_of({.model = model, .max_tokens = 20000})["max_tokens"], 20000);
}

TEST_F(ChatRequest, RoutesAnImageWithoutRenamingTheModel) {
  const std::vector<Json> messages = Json::parse(R"([
      {"role":"system", "content":"own prompt"},
      {"role":"user", "content":[{"type":"image_url"}]}])");
  const CompleteReq req{model, messages, tools};

  const Json body = body_of(req);
  EXPECT_EQ(prepare(req).value().routed_model, "zub-lens");
  // The body keeps the page's model although `routed_model` differs, because the service makes the
  // switch itself.
  EXPECT_EQ(body["model"], model);
  EXPECT_THAT(body["messages"][0]["content"].get<std::string>(), HasSubstr("Zub Lens"));
  EXPECT_FALSE(body.contains("tools"));
}

TEST_F(ChatRequest, IsRefusedForAnUnknownChoiceOrWithoutAKey) {
  EXPECT_THAT(prepare({.model = "other"}), FailsWith(HasSubstr("модель `other` недоступна")));
  EXPECT_THAT(prepare({.model = model, .mode = "x"}), FailsWith("неизвестный режим `x`"));

  // The model is valid here, so the refusal can only come from the key that can't be read.
  break_keyring();
  EXPECT_THAT(prepare({.model = model}), FailsWith(HasSubstr("Войдите в аккаунт Zub")));
}

TEST_F(ChatRequest, NoCommandTakesTheKeyToAnOriginWhereItWasNotStored) {
  const HttpServer other;
  use_service(other.url());

  EXPECT_THAT(prepare({.model = model}), FailsWith(HasSubstr("Войдите в аккаунт Zub")));
  EXPECT_THAT(agent_stream(emit, store, account, chat, {"s", model}),
              FailsWith(HasSubstr("Войдите в аккаунт Zub")));
  EXPECT_THAT(agent_image(store, account, chat, other.url("/shot")), FailsWith("вход не выполнен"));
  // A warm-up returns nothing, so only the empty list of requests below shows that it sent none.
  zub_warm(store, account, chat, model);
  EXPECT_THAT(other.requests(), testing::IsEmpty());

  // The same origin, however it is written.
  use_service(fmt::format("HTTP://127.0.0.1:{}/zub/", server.port()));
  const HttpRequest request = prepare({.model = model}).value().request;
  EXPECT_EQ(header_text(request.headers, "authorization"), authorization);
}

}  // namespace
}  // namespace zub
