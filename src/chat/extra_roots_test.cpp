/*
 * Checks which certificate files chat requests pick up, and that other requests ignore them. The
 * server's certificate comes from a private authority, so a request succeeds only if that
 * authority's root file was found.
 */
#include <cstdlib>

#include "chat/agent_image.h"
#include "chat/completion.h"
#include "chat/models.h"
#include "chat/relay.h"
#include "chat/server_agent.h"
#include "platform/files.h"
#include "support/chat_events.h"
#include "support/chat_test.h"

namespace zub {
namespace {

using namespace test;
using testing::StartsWith;

class ExtraRoots : public ChatTest {
 protected:
  ExtraRoots() {
    // The service is set before signing in because the stored key belongs to one origin.
    use_service(secure.url());
    sign_in();
    secure.on(completions, [](Exchange& exchange) {
      // Both kinds of chat request use the same route, so the handler answers by `stream`. `{}` is
      // enough for a whole answer: it reads as a null message.
      const bool is_streamed = exchange.request().json()["stream"];
      exchange.reply(200, is_streamed ? text_line("a") + done_line : "{}");
    });
  }
  // The variable belongs to the whole process and would otherwise reach later tests.
  ~ExtraRoots() override { unsetenv("BRIVEL_EXTRA_CA"); }

  Result<Json> complete() { return chat_complete(store, account, chat, {.model = model}); }

  const PrivateAuthority authority;
  HttpServer secure{&authority};
};

TEST_F(ExtraRoots, ComeFromTheCertsFolderByExtension) {
  const std::string root = platform::read_bytes(authority.root_file()).value();
  // None of these counts: the extension is compared by case, and a leading dot makes `.pem` a name
  // without an extension.
  for (const char* name : {"certs/root.PEM", "certs/.pem", "certs/root.txt"}) dir.write(name, root);
  EXPECT_THAT(complete(), FailsWith(StartsWith("error sending request: ")));

  dir.write("certs/root.crt", root);
  EXPECT_THAT(complete(), Succeeds());
}

TEST_F(ExtraRoots, ComeFromTheEnvironmentAndServeOnlyTheChat) {
  // The missing file and the empty part between the colons must not spoil the valid entry after
  // them.
  setenv("BRIVEL_EXTRA_CA", ("/missing.pem::" + authority.root_file().string()).c_str(), 1);

  EXPECT_THAT(complete(), Succeeds());
  EXPECT_THAT(chat_stream(emit, store, account, chat, {{{.model = model}, "s"}}), Gives(model));

  EXPECT_FALSE(test_zub(account, chat));
  EXPECT_FALSE(agent_stream(emit, store, account, chat, {"s", model}));
  EXPECT_FALSE(agent_image(store, account, chat, secure.url("/shot")));
  // The three refused calls leave no route behind; only the two chat requests got through.
  EXPECT_THAT(secure.routes(), testing::ElementsAre(completions, completions));
}

}  // namespace
}  // namespace zub
