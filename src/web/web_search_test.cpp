/*
 * Runs search_web against a local HTTP server that plays SearXNG and each provider. A test sets
 * the replies, asks through one of the two helpers of the fixture, and then checks the results and
 * often the requests that the server recorded. Replies given in turn are used up by the calls in
 * order, so moving an expectation changes what the later ones get.
 */
#include "web/web_search.h"

#include "support/http_server.h"
#include "support/matchers.h"

namespace zub::test {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::FieldsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

const std::string html_page =
    R"(class="result__title"><a class="result__a" href="https://html.example">T</a>)";
// The title is one byte that is not valid UTF-8, and should come out as U+FFFD.
const std::string lite_page = "<a href=\"https://lite.example\" class='result-link'>\xff</a>";

class WebSearch : public testing::Test {
 protected:
  // The space, the ampersand and the Cyrillic letter show whether the query is encoded properly.
  Result<WebSearchResults> ask(const std::string& provider, std::optional<uint64_t> count = {}) {
    return search_web("a b&я", provider, "key", count, std::nullopt, options);
  }

  // With no provider named, whatever SearXNG can't answer goes to the DuckDuckGo pages.
  Result<WebSearchResults> ask_searxng(const std::string& query, const std::string& address) {
    return search_web(query, {}, {}, 2, address, options);
  }

  // Must stay above the options, whose initializer asks it for its addresses.
  HttpServer server;
  WebSearchOptions options{server.url("/brave"), server.url("/tavily"), server.url("/html/"),
                           server.url("/lite/")};
};

TEST_F(WebSearch, SearxngIsAskedFirstAndItsResultsAreTidied) {
  server.on("GET /search", reply(200, R"({"results": [7, {"url": "ftp://a"},
      {"url": "http://a", "title": " A ", "content": " two\n lines "}, {"url": "http://a"},
      {"url": "http://b", "title": " "}, {"url": "http://c"}]})"));

  // The spaces and closing slashes around the address must not reach the request, whose path is
  // plain /search.
  EXPECT_THAT(ask_searxng("a ё", " " + server.url("// ")),
              Gives(ElementsAre(FieldsAre("A", "http://a", "two lines"),
                                FieldsAre("http://b", "http://b", ""))));
  // The letter ї is Cyrillic but not Russian, so the language asked for is en-US.
  EXPECT_THAT(ask_searxng("ї", server.url()), Succeeds());

  const auto requests = server.requests();
  ASSERT_THAT(requests, SizeIs(2));
  EXPECT_EQ(requests[0].target, "/search?q=a+%D1%91&format=json&language=ru-RU");
  EXPECT_THAT(requests[1].target, EndsWith("language=en-US"));
}

TEST_F(WebSearch, ASearxngThatFailsOrFindsNothingLeadsToTheProvider) {
  server.on("GET /html/", reply(200, html_page));
  // The first address finds nothing, the second gets the 500, and the third is refused for its
  // capital scheme before a request is sent.
  server.on("GET /search", in_turn({reply(200, R"({"results":[]})"), reply(500)}));

  testing::internal::CaptureStderr();
  for (const std::string& address : {server.url(), server.url(), std::string("HTTP://a")}) {
    EXPECT_THAT(ask_searxng("q", address), Gives(SizeIs(1)));
  }
  // Finding nothing is no failure, so three searches leave two lines.
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "searxng: SearXNG HTTP 500 Internal Server Error\n"
            "searxng: Адрес SearXNG должен начинаться с http(s)://\n");
}

TEST_F(WebSearch, BraveGetsTheKeyAndItsMarkupIsRemoved) {
  server.on("GET /brave", reply(200, R"({"web": {"results": [
      {"title": "<b>A</b>", "url": "u", "description": "x &amp; y"}, null]}})"));

  // The null entry still counts as a result, with empty fields.
  EXPECT_THAT(ask("brave", 25),
              Gives(ElementsAre(FieldsAre("A", "u", "x & y"), FieldsAre("", "", ""))));
  // A count of 0 is raised to 1, which cuts the two results to one.
  EXPECT_THAT(ask("brave", 0), Gives(SizeIs(1)));

  const auto request = server.requests().front();
  EXPECT_EQ(request.target, "/brave?q=a+b%26%D1%8F&count=20");
  EXPECT_EQ(request.header("x-subscription-token"), "key");
  EXPECT_EQ(request.header("accept"), "application/json");
}

TEST_F(WebSearch, TavilyGetsTheKeyAndItsContentIsCutByCharacters) {
  // This is 400 characters but 401 bytes, so a cut at 400 bytes would split the last letter.
  const std::string kept = std::string(399, ' ') + "я";
  const Json result{{"title", "<b>"}, {"url", "u"}, {"content", kept + "more"}};
  server.on("POST /tavily", reply(200, Json{{"results", Json::array({result})}}.dump()));

  EXPECT_THAT(ask("tavily"), Gives(ElementsAre(FieldsAre("<b>", "u", kept))));

  const auto request = server.requests().front();
  EXPECT_EQ(request.body, R"({"api_key":"key","max_results":5,"query":"a b&я"})");
  EXPECT_EQ(request.header("authorization"), "Bearer key");
}

TEST_F(WebSearch, AKeyedProviderHasTheLastWord) {
  server.on("GET /brave", in_turn({reply(200, "[]"), reply(429), reply(200, "<html>"), stall()}));

  // Fails before any request, so the first reply is left for the next call.
  EXPECT_THAT(search_web("q", "brave", "", {}, {}, options), FailsWith(HasSubstr("API-ключ")));
  EXPECT_THAT(ask("brave"), Gives(IsEmpty()));
  EXPECT_THAT(ask("brave"), FailsWith("Brave HTTP 429 Too Many Requests"));
  EXPECT_THAT(ask("brave"), FailsWith(HasSubstr("error decoding")));
  // The server has no reply set for this path, hence the 404.
  EXPECT_THAT(ask("tavily"), FailsWith("Tavily HTTP 404 Not Found"));

  // Shortened only now, so that the earlier replies have the usual time and just the stalled one
  // runs out of it.
  options.provider_limit = 50ms;
  EXPECT_THAT(ask("brave"), FailsWith(HasSubstr("timed out")));
}

TEST_F(WebSearch, DuckDuckGoFallsBackToItsLitePageOnlyWhenTheFirstShowsNothing) {
  server.on("GET /html/", in_turn({reply(403, html_page), reply(202, "captcha")}));
  server.on("GET /lite/", in_turn({reply(200, lite_page), reply(200)}));

  // The page has a result, so it is used in spite of its status 403.
  EXPECT_THAT(ask("Brave"), Gives(ElementsAre(FieldsAre("T", "https://html.example", ""))));
  EXPECT_THAT(ask("ddg"), Gives(ElementsAre(FieldsAre("\uFFFD", "https://lite.example", ""))));
  EXPECT_THAT(ask(""), FailsWith(HasSubstr("DuckDuckGo не вернул результатов")));

  options.ddg_html_url = unreachable_url();
  EXPECT_THAT(ask("ddg"), FailsWith(HasSubstr("error sending request")));
  // One request for the first search and two each for the next two. The unreachable address adds
  // none, so a failed connection doesn't lead to the lite page.
  EXPECT_THAT(server.requests(), SizeIs(5));
}

}  // namespace
}  // namespace zub::test
