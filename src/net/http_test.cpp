/*
 * Drives `send_request` and the response's readers against servers that each test starts for
 * itself. `fetch` joins sending and reading, so a failure of either step comes out in one result,
 * and `expect_failure` checks its kind and the start of its text. What the servers recorded, their
 * requests and open connections, then shows what was really sent and closed.
 */
#include "net/http.h"

#include <cstdlib>

#include "platform/loopback.h"
#include "support/http_server.h"
#include "support/matchers.h"
#include "support/waiting.h"

namespace zub {
namespace {

using namespace test;
using testing::HasSubstr;
using testing::StartsWith;
using Kind = HttpError::Kind;

// Above the size of each body read with it, so those reads end with the body and not at the cap.
constexpr size_t plenty = 64 * 1024 * 1024;

HttpResult<std::string> fetch(const HttpRequest& request, const HttpOptions& options = {}) {
  auto response = send_request(request, options);
  if (!response) return tl::unexpected(response.error());
  return response->read_body(plenty);
}

void expect_failure(const HttpResult<std::string>& result, Kind kind, const std::string& start) {
  // Leaves only this helper when it fails, which keeps `error()` from being called on a result
  // that holds a value. The test itself goes on.
  ASSERT_FALSE(result);
  EXPECT_EQ(result.error().kind, kind);
  EXPECT_THAT(result.error().text, StartsWith(start));
}

Handler redirect_to(int status, const std::string& location) {
  return reply(status, "moved", {{"Location", location}});
}

TEST(Http, UploadsBytesWithOnlyTheHeadersAskedFor) {
  HttpServer server;
  server.on("PUT /file", [](Exchange& exchange) {
    // An interim head before the real one. `read_head_line` clears the headers at each status
    // line, so "early" must not turn up among the cookies.
    exchange.send_raw("HTTP/1.1 103 Early Hints\r\nSet-Cookie: early\r\n\r\n");
    exchange.reply(201, "stored", {{"Set-Cookie", "a=1"}, {"set-cookie", "b=2"}});
  });
  // Zero bytes and a length of 2,000,003 would expose an upload that treats the body as a C string
  // or sends only its first buffer.
  const std::string bytes = std::string(2'000'000, '\0') + "end";

  // The parser reshapes this address before it is sent: "/x/.." folds away, the space becomes
  // "%20" and the fragment stays behind.
  auto response =
      send_request({"PUT", server.url("/x/../file?a b#c"), {{"X-Own", "1"}}, bytes}, {});

  ASSERT_TRUE(response);
  EXPECT_EQ(response->status(), 201);
  EXPECT_THAT(header_values(response->headers(), "SET-COOKIE"), testing::ElementsAre("a=1", "b=2"));
  EXPECT_EQ(response->read_body(plenty), "stored");

  const ReceivedRequest received = server.requests().at(0);
  EXPECT_EQ(received.target, "/file?a%20b");
  // Compared outside the matcher so that a mismatch does not print two million bytes.
  EXPECT_TRUE(received.body == bytes);
  // The list is exact, so a header that libcurl adds by itself, such as `Expect` for a large
  // upload, would fail here.
  EXPECT_THAT(received.headers,
              testing::ElementsAre(testing::Key("accept"), testing::Key("content-length"),
                                   testing::Key("host"), testing::Key("x-own")));
}

TEST(Http, RefusesWhatItCannotSendSafely) {
  HttpServer server;
  // The first two fail on their address. The others carry a line break in a header's value or
  // name, which would split one header into several if it were sent.
  const HttpRequest requests[] = {
      {.url = "file:///etc/passwd"},
      {.url = "no address"},
      {.url = server.url(), .headers = {bearer("key\r\nX-Injected: 1")}},
      {.url = server.url(), .headers = {{"A: b\nC", "d"}}},
  };
  for (const auto& request : requests) expect_failure(fetch(request), Kind::request, "invalid");
  EXPECT_THAT(server.requests(), testing::IsEmpty());
}

TEST(Http, TellsNoResponseFromABrokenBody) {
  HttpServer server;
  server.on("GET /silent", hang_up());
  // One header line without the blank line that ends a head: bytes did arrive, yet `has_head`
  // stays false, so this counts as no response.
  server.on("GET /half-head", [](Exchange& exchange) { exchange.send_raw("HTTP/1.1 200 OK\r\n"); });
  server.on("GET /cut", stream({"start"}, Ending::cut));

  for (const auto& url : {unreachable_url(), server.url("/silent"), server.url("/half-head")}) {
    expect_failure(fetch({.url = url}), Kind::connect, "error sending request: ");
  }
  expect_failure(fetch({.url = server.url("/cut")}), Kind::body, "error reading response body: ");
}

TEST(Http, GivesUpAtItsLimitsAndHangsUp) {
  HttpServer server;
  server.on("GET /no-head", stall());
  server.on("GET /half-body", stream({"start"}, Ending::stall));

  // Each limit has to work alone, both in the wait for the head, in `send_once`, and in the wait
  // for the body, in `read_piece`.
  for (const auto& options : {HttpOptions{.read_limit = 50ms}, HttpOptions{.total_limit = 50ms}}) {
    for (const char* path : {"/no-head", "/half-body"}) {
      expect_failure(fetch({.url = server.url(path)}, options), Kind::timeout,
                     "operation timed out");
    }
  }
  // The server learns of the closed connection in its own time, hence the repeated look.
  EXPECT_TRUE(eventually([&] { return server.open_connections() == 0; }));

  // Nothing here accepts from this listener or writes to it, so the TLS handshake gets no answer.
  // The connect limit has to cover that wait too.
  const auto mute = platform::listen_on_loopback().value();
  const HttpRequest handshake{.url = fmt::format("https://127.0.0.1:{}", mute->port())};
  expect_failure(fetch(handshake, {.connect_limit = 50ms}), Kind::timeout, "operation timed out");
}

TEST(Http, StopsOnRequestAndHangsUp) {
  HttpServer server;
  server.on("GET /", stall());
  // Turns true only once the server has seen the request, so the stop falls into the wait for the
  // head and not before sending.
  const HttpOptions options{.should_stop = [&] { return !server.requests().empty(); }};

  expect_failure(fetch({.url = server.url()}, options), Kind::stopped, "request stopped");
  EXPECT_TRUE(eventually([&] { return server.open_connections() == 0; }));
}

TEST(Http, ReadsAnEndlessBodyOnlyUpToTheCap) {
  HttpServer server;
  server.on("GET /", stream({std::string(10'000, 'x')}, Ending::repeat));

  auto response = send_request({.url = server.url()}, {});

  // The cap lies one byte past 300 of the server's chunks, so it falls inside a chunk.
  EXPECT_EQ(response.value().read_body(3'000'001).value().size(), 3'000'001);
}

TEST(Http, KeepsSecretsWithinTheirOriginOnARedirect) {
  HttpServer home;
  HttpServer other;
  // "second" is relative and takes the place of "first" in the path. A 307 within the origin
  // repeats method, headers and body.
  home.on("POST /first", redirect_to(307, "second"));
  home.on("POST /second", redirect_to(302, other.url("/third")));
  home.on("POST /repeat-elsewhere", redirect_to(308, other.url("/third")));
  other.on("GET /third", reply(200, "arrived"));
  const Headers headers{bearer("key"), {"Cookie", "c"}, {"X-Token", "t"}, {"User-Agent", "zub"}};

  EXPECT_EQ(fetch({"POST", home.url("/first"), headers, "password"}), "arrived");
  EXPECT_EQ(home.requests().at(1).header("authorization"), "Bearer key");
  EXPECT_EQ(home.requests().at(1).body, "password");
  // The 302 made this a GET without a body, and the new origin cost it `Authorization`, `Cookie`
  // and `X-Token`. `Accept` is the one the client adds.
  EXPECT_THAT(other.requests().at(0).headers,
              testing::ElementsAre(testing::Key("accept"), testing::Key("host"),
                                   testing::Key("user-agent")));

  // A 308 would carry the password to the other origin, so the redirect itself comes back and that
  // server's count stays at one.
  EXPECT_EQ(fetch({"POST", home.url("/repeat-elsewhere"), headers, "password"}), "moved");
  EXPECT_EQ(other.requests().size(), 1);
}

TEST(Http, TellsWhereTheRedirectsLed) {
  HttpServer home;
  HttpServer other;
  home.on("GET /first", redirect_to(307, "second"));
  home.on("GET /second", redirect_to(302, other.url("/third")));
  other.on("GET /third", reply(204));

  EXPECT_EQ(send_request({.url = home.url("/first")}, {}).value().url(), other.url("/third"));
  // With following off the 307 is the answer, so the address is still the first one.
  EXPECT_EQ(send_request({.url = home.url("/first")}, {.follow_redirects = false}).value().url(),
            home.url("/first"));
}

TEST(Http, FollowsNoRedirectForEverOrOutOfTheWeb) {
  HttpServer server;
  server.on("GET /loop", redirect_to(302, "/loop"));
  server.on("GET /file", redirect_to(302, "file:///etc/passwd"));

  // "/loop" fails once the redirects are used up, "/file" already when its target is resolved, for
  // its scheme is not one of the web's.
  for (const char* path : {"/loop", "/file"}) {
    expect_failure(fetch({.url = server.url(path)}), Kind::request, "error following redirect");
    EXPECT_EQ(fetch({.url = server.url(path)}, {.follow_redirects = false}), "moved");
  }
}

TEST(Http, ConnectsToPinnedAddressesWithoutLookupOrProxy) {
  HttpServer server;
  HttpServer proxy;
  server.on("GET /", redirect_to(302, "/elsewhere"));
  // Names under ".invalid" never resolve, so an answer proves that no lookup was needed.
  const std::string host = fmt::format("-nowhere.invalid:{}", server.port());

  // libcurl takes its proxy from this variable. It is set for the one fetch only, so that later
  // tests do not inherit it.
  setenv("http_proxy", proxy.url().c_str(), 1);
  const auto body = fetch({.url = "http://" + host}, {.pinned_addresses = {"::1", "127.0.0.1"}});
  unsetenv("http_proxy");

  // The redirect's own body: pinned addresses switch following off.
  EXPECT_EQ(body, "moved");
  EXPECT_EQ(server.requests().at(0).header("host"), host);
  EXPECT_THAT(proxy.requests(), testing::IsEmpty());
}

TEST(Http, TrustsAPrivateAuthorityOnlyWhenToldAndOnlyForItsNames) {
  const PrivateAuthority authority;
  HttpServer server(&authority);
  server.on("GET /", reply(200, "secure"));
  const TempDir dir;
  // The missing file and the one without a certificate stand before the good one, so neither may
  // end the loading.
  HttpOptions options{
      .extra_roots = {dir / "missing.pem", dir.write("bad.pem", "text"), authority.root_file()}};

  EXPECT_EQ(fetch({.url = server.url()}, options), "secure");
  expect_failure(fetch({.url = server.url()}), Kind::connect, "error sending request: ");

  // Pinning brings a name that cannot resolve to the server, which leaves the certificate's names
  // as the thing that does not match.
  options.pinned_addresses = {"127.0.0.1"};
  const auto misnamed = fetch({.url = fmt::format("https://a.invalid:{}", server.port())}, options);
  ASSERT_FALSE(misnamed);
  EXPECT_THAT(misnamed.error().text, HasSubstr("certificate"));
}

}  // namespace
}  // namespace zub
