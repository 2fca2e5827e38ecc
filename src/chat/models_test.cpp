/*
 * Tests the model list, the connection test and the warm-up against a scripted server. Failures of
 * the first two are checked by their text, those of the warm-up by what it writes to stderr.
 */
#include "chat/models.h"

#include "support/chat_test.h"

namespace zub {
namespace {

using namespace test;
using Ids = std::vector<std::string>;

constexpr const char* model_list = "GET /api/v1/models";

using Models = ChatTest;

TEST_F(Models, AreThoseThatAreBothSelectableAndOffered) {
  const std::pair<const char*, Ids> cases[] = {
      {R"({"data":[{"id":"zub-tern-2"},{"id":"other"},{"id":"zub-tern-1-2"},{"id":"zub-tern-2"}]})",
       {"zub-tern-1-2", "zub-tern-2"}},
      {R"({"data":"text","models":[{"id":"zub-tern-2"},{"id":"zub-lens"},{}]})", {"zub-tern-2"}},
      {"[]", {}},
  };
  for (const auto& [body, ids] : cases) {
    server.on(model_list, reply(200, body));
    EXPECT_THAT(zub_models(account, chat), Gives(ids));
  }
  EXPECT_EQ(server.requests().at(0).header("authorization"), "");

  server.on(model_list, reply(200, "<html>"));
  EXPECT_THAT(zub_models(account, chat), FailsWith(testing::HasSubstr("invalid JSON")));
}

TEST_F(Models, TheConnectionTestNeedsOnlyTheStatus) {
  // The first reply sends its head and then stalls. The test still gives OK, which shows that it
  // doesn't wait for the body.
  server.on(model_list, in_turn({stream({}, Ending::stall), reply(503), reply(599)}));

  EXPECT_THAT(test_zub(account, chat), Gives("OK"));
  EXPECT_THAT(test_zub(account, chat), FailsWith("HTTP 503 Service Unavailable"));
  EXPECT_THAT(test_zub(account, chat), FailsWith("HTTP 599 <unknown status code>"));
}

TEST_F(Models, AWarmUpOnlyLogsItsFailures) {
  testing::internal::CaptureStderr();
  // Refused before anything is sent, since this model can't be selected. The next call gets 404
  // because no handler is set for the route.
  zub_warm(store, account, chat, "zub-lens");
  zub_warm(store, account, chat, "zub-tern-1");
  break_keyring();
  // Without a readable key the warm-up ends silently, so the log and the list of routes below have
  // no trace of this call.
  zub_warm(store, account, chat, "zub-tern-2");

  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "[zub] warm skipped: Zub Lens не прогревается\n[zub] warm zub-tern-1-2: HTTP 404\n");
  ASSERT_THAT(server.routes(), testing::ElementsAre("POST /api/v1/warm"));
  EXPECT_EQ(server.requests()[0].body, R"({"model":"zub-tern-1-2"})");
  EXPECT_EQ(server.requests()[0].header("authorization"), authorization);
}

}  // namespace
}  // namespace zub
