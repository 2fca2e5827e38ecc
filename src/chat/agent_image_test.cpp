/*
 * Runs the screenshot download against a local HTTP server and checks the data URL, the refusals,
 * the size limit and that foreign origins get no request. The fixture serves a given reply at one
 * path and fetches it with the test account.
 */
#include "chat/agent_image.h"

#include "support/chat_test.h"

namespace zub {
namespace {

using namespace test;

class Screenshot : public ChatTest {
 protected:
  Result<std::string> fetch(const Handler& handler) {
    server.on("GET /shot", handler);
    return agent_image(store, account, chat, server.url("/shot"));
  }

  // Two bytes that are not valid UTF-8, so the test also shows that the picture is handled as raw
  // bytes; they encode to "//4=".
  static Handler picture(const char* type) {
    return reply(200, "\xFF\xFE", {{"Content-Type", type}});
  }
};

TEST_F(Screenshot, BecomesADataUrlUnlessItCouldHoldScript) {
  EXPECT_THAT(fetch(picture("image/jpeg ; q=1")), Gives("data:image/jpeg;base64,//4="));
  // A reply without a content type counts as PNG.
  EXPECT_THAT(fetch(reply(200, "abc")), Gives("data:image/png;base64,YWJj"));
  EXPECT_EQ(server.requests().at(0).header("authorization"), authorization);

  for (const char* type : {"image/svg+xml", "image/SVG+xml", "text/html"}) {
    EXPECT_THAT(fetch(picture(type)), FailsWith("снимок: неверный тип")) << type;
  }
  EXPECT_THAT(fetch(reply(404)), FailsWith("снимок: HTTP 404"));
  EXPECT_THAT(fetch(hang_up()), FailsWith("снимок не загрузился"));
}

// A body of exactly the limit is accepted, while a stream that keeps repeating must be given up
// rather than read to its end.
TEST_F(Screenshot, IsNotDownloadedPastItsLimit) {
  const std::string largest(max_screenshot_bytes, 'x');

  EXPECT_TRUE(fetch(reply(200, largest)));
  EXPECT_THAT(fetch(stream({largest}, Ending::repeat)), FailsWith("снимок больше 8 МБ"));
}

TEST_F(Screenshot, NeverTakesTheKeyToAnotherOrigin) {
  const HttpServer other;
  // In turn: another port, another scheme on the same port, the right address placed as user info
  // before a foreign host, and a scheme without a host.
  for (const std::string& url :
       {other.url(), fmt::format("https://127.0.0.1:{}", server.port()),
        server.url(fmt::format("@127.0.0.1:{}", other.port())), std::string("file:///a.png")}) {
    EXPECT_THAT(agent_image(store, account, chat, url),
                FailsWith("снимок с чужого адреса не загружается"));
  }
  // The error text alone would not prove that nothing was sent.
  EXPECT_THAT(other.requests(), testing::IsEmpty());
}

}  // namespace
}  // namespace zub
