/*
 * Feeds small inline pages to the unwrapping function and both readers and compares whole results,
 * so that title, address and snippet are checked together. Reading the same page again with a
 * count of one checks the limit.
 */
#include "web/ddg_pages.h"

#include "support/matchers.h"

namespace zub::test {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::SizeIs;

TEST(DdgPages, LinksAreUnwrapped) {
  // "%d1%8f" becomes "я", while the plus sign and the lone percent sign stay. In the second case
  // "%D1" alone is no valid UTF-8, so the value stays encoded as a whole, its "%3A" included.
  const std::vector<std::pair<const char*, const char*>> cases{
      {"//duckduckgo.com/l/?uddg=https%3A%2F%2Fa.example%2F%d1%8f+%&amp;rut=1",
       "https://a.example/я+%"},
      {"/l/?uddg=http%3A%D1", "http%3A%D1"},
      {"//a.example/?a&amp;b", "https://a.example/?a&b"},
  };
  for (const auto& [href, url] : cases) EXPECT_EQ(unwrap_uddg(href), url);
}

TEST(DdgPages, TheHtmlPageIsReadBlockByBlock) {
  // The link before the first mark belongs to no block, and the advertisement and the relative
  // address are dropped. In the last block the second link wins, since its href comes before its
  // class.
  const char* page = R"(
    <a class="result__a" href="https://before.example">Before the first block</a>
    <h2 class="result__title"><a class="result__a" href="//duckduckgo.com/y.js?ad">Ad</a></h2>
    <h2 class="result__title"><a class="result__a" href="/relative">Relative</a></h2>
    <h2 class="result__title"><a rel="nofollow" class="result__a"
      href="/l/?uddg=https%3A%2F%2Fone.example">One  &amp; <b>only</b></a></h2>
    <h2 class="result__title"><a class="result__a" href="https://loses.example">Loses</a>
      <a href="http://two.example" class="result__a">Two</a></h2>
      <div class="result__snippet">About
        <b>two</b></div>)";

  EXPECT_THAT(parse_ddg_html(page, 5),
              ElementsAre(FieldsAre("One & only", "https://one.example", ""),
                          FieldsAre("Two", "http://two.example", "About two")));
  EXPECT_THAT(parse_ddg_html(page, 1), SizeIs(1));
}

TEST(DdgPages, OnTheLitePageADroppedLinkTakesItsSnippetAlong) {
  const char* page = R"(
    <a href="//duckduckgo.com/y.js" class='result-link'>Ad</a><td class='result-snippet'>Buy</td>
    <a href="https://one.example" class='result-link'>One</a><td class='result-snippet'>1</td>
    <a href="https://two.example" class='result-link'>Two</a>)";

  EXPECT_THAT(parse_ddg_lite(page, 5), ElementsAre(FieldsAre("One", "https://one.example", "1"),
                                                   FieldsAre("Two", "https://two.example", "")));
  EXPECT_THAT(parse_ddg_lite(page, 1), SizeIs(1));
}

}  // namespace
}  // namespace zub::test
