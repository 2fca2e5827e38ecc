#include "web/fetch.h"

#include "base/utf8.h"
#include "support/http_server.h"
#include "support/matchers.h"

namespace zub::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ResultOf;
using testing::SizeIs;
using Addresses = std::vector<std::string>;

constexpr const char* not_web = "Поддерживаются только http(s) ссылки";
constexpr const char* local_name = "Локальные адреса загружать нельзя";
constexpr const char* local_address = "Локальные и внутренние адреса загружать нельзя";

Handler redirect_to(const std::string& location) {
  return reply(302, "", {{"Location", location}});
}

/// The server passes for the public site "site.example", a name that only this resolver knows.
class Fetch : public testing::Test {
 protected:
  Fetch() {
    // Without this exception no test could reach the server. Other addresses still go through the
    // real check, which refuses 10.0.0.1.
    options.guard.is_allowed = [](std::string_view address) {
      return address == "127.0.0.1" || is_public_address(address);
    };
    options.guard.resolve = [this](const std::string& name) -> Result<Addresses> {
      lookups.push_back(name);
      if (name == "site.example") return Addresses{"127.0.0.1"};
      if (name == "mixed.example") return Addresses{"127.0.0.1", "10.0.0.1"};
      if (name == "empty.example") return Addresses();
      return fail("unknown name");
    };
  }

  // The page's path has a directory, so a relative redirect to "page" leads back to the same
  // handler.
  Result<std::string> fetch(Handler handler, std::optional<uint64_t> max_chars = {}) {
    server.on("GET /a/page", std::move(handler));
    return fetch_url(fmt::format("http://site.example:{}/a/page", server.port()), max_chars,
                     options);
  }

  HttpServer server;
  FetchOptions options;
  Addresses lookups;
};

TEST_F(Fetch, TheRealGuardRefusesEverySpellingOfThisMachine) {
  const std::vector<std::pair<const char*, const char*>> cases{
      {"HTTP://127.0.0.1", not_web},
      {" http://127.0.0.1", not_web},
      {"http://LocalHost", local_name},
      {"http://a.localhost", local_name},
      {"http://printer.local", local_name},
      {"http://metadata.internal", local_name},
      {"http://ⓛocalhost", local_name},
      {"http://127.0.0.1", local_address},
      {"http://0x7f.1", local_address},
      {"http://2130706433", local_address},
      {"http://0", local_address},
      {"http://site.example@127.0.0.1", local_address},
      {"http://[::1]", local_address},
      {"http://[::ffff:127.0.0.1]", local_address},
      {"http://256.0.0.1", "invalid IPv4 address"},
  };
  for (const auto& [start, error] : cases) {
    EXPECT_THAT(fetch_url(fmt::format("{}:{}/", start, server.port()), {}), FailsWith(error))
        << start;
  }
  // The addresses carried the server's own port, so a request that got through would show up here.
  EXPECT_THAT(server.requests(), IsEmpty());
  // The name does resolve to this machine, so the refusals above are not just failed lookups.
  EXPECT_THAT(platform::resolve_host("localhost"), Gives(testing::Contains("127.0.0.1")));
}

TEST_F(Fetch, ConnectsToTheCheckedAddressAsABrowserAndPastAnyProxy) {
  // A client that obeyed this variable would fail to connect. It holds for the whole process, so
  // it is removed again before other tests run.
  setenv("http_proxy", unreachable_url().c_str(), 1);
  EXPECT_THAT(fetch(reply(200, "text")), Gives("text"));
  unsetenv("http_proxy");

  // A single lookup shows that the name is not resolved again for the connection. The host header
  // below still carries the name and not the address.
  EXPECT_THAT(lookups, ElementsAre("site.example"));
  const auto request = server.requests().at(0);
  EXPECT_EQ(request.header("host"), fmt::format("site.example:{}", server.port()));
  EXPECT_THAT(request.header("user-agent"), HasSubstr("Firefox"));
  EXPECT_EQ(request.header("accept-encoding"), "");
}

TEST_F(Fetch, EveryRedirectPassesTheGuard) {
  // For "mixed.example" one forbidden address is enough to refuse, although the other is allowed.
  // A location with a raw non-ASCII letter counts as missing.
  const std::vector<std::pair<const char*, const char*>> cases{
      {"http://169.254.169.254/", local_address},
      {"//mixed.example/", local_address},
      {"http://localhost/", local_name},
      {"file:///etc/passwd", not_web},
      {"http://empty.example", "DNS: адрес не найден"},
      {"http://other.example", "DNS: unknown name"},
      {"/я", "Перенаправление без адреса"},
  };
  for (const auto& [location, error] : cases) {
    EXPECT_THAT(fetch(redirect_to(location)), FailsWith(error)) << location;
  }
  // 304 lies in the redirect range too, and without a location it fails in the same way.
  EXPECT_THAT(fetch(reply(304)), FailsWith("Перенаправление без адреса"));
}

TEST_F(Fetch, FollowsFiveRedirectsAndNoMore) {
  // An empty location resolves to the page itself, which redirects forever: the first request and
  // five redirects make six.
  EXPECT_THAT(fetch(redirect_to("")), FailsWith("Слишком много перенаправлений"));
  EXPECT_THAT(server.requests(), SizeIs(6));

  std::vector<Handler> hops(5, redirect_to("page"));
  hops.push_back(reply(200, "arrived"));
  EXPECT_THAT(fetch(in_turn(hops)), Gives("arrived"));
}

TEST_F(Fetch, ReducesHtmlAndLeavesOtherTextAsItIs) {
  const ReplyHeaders html{{"Content-Type", "TEXT/HTML"}};

  // No content type is set here, so the '<' after the blank is what marks the body as HTML.
  EXPECT_THAT(fetch(reply(200, " <head><title>Имя</title></head><p>a</p>b")),
              Gives("# Имя\n\na\nb"));
  EXPECT_THAT(fetch(reply(200, "a  <b>b", html)), Gives("a b"));
  EXPECT_THAT(fetch(reply(200, " {\"a\":  \"<b>\xff\"}\n")), Gives(" {\"a\":  \"<b>\uFFFD\"}\n"));
  EXPECT_THAT(fetch(reply(404, "gone")), FailsWith("HTTP 404 Not Found"));
}

TEST_F(Fetch, CutsByCharactersWithinItsBounds) {
  // 500 characters but 501 bytes, since "я" takes two: a limit counted in bytes would cut it. The
  // requested 0 is raised to 500, and one more letter brings the mark.
  const std::string least = std::string(499, 'a') + "я";
  const auto endless = stream({std::string(1 << 20, 'a')}, Ending::repeat);

  EXPECT_THAT(fetch(reply(200, least), 0), Gives(least));
  EXPECT_THAT(fetch(reply(200, least + "я"), 0), Gives(least + "\n…[обрезано]"));
  // The mark adds 12 characters: a line break, an ellipsis, two brackets and a word of eight
  // letters.
  EXPECT_THAT(fetch(reply(200, std::string(20'000, 'a'))), Gives(ResultOf(count_chars, 12'012)));
  EXPECT_THAT(fetch(endless, UINT64_MAX), Gives(ResultOf(count_chars, 100'012)));
}

TEST_F(Fetch, ABodyThatBreaksOffOrStallsIsAFailure) {
  EXPECT_FALSE(fetch(stream({"half"}, Ending::cut)));

  // The body stalls after its first part, so only the time limit can end this request.
  options.time_limit = 50ms;
  EXPECT_THAT(fetch(stream({"half"}, Ending::stall)), FailsWith(HasSubstr("timed out")));
}

}  // namespace
}  // namespace zub::test
