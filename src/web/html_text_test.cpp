/*
 * Checks entity decoding, the reduction of pages to text and the search for the title. Most checks
 * are table rows of input and expected output, where one row often covers several edge cases.
 */
#include "web/html_text.h"

#include <gtest/gtest.h>

#include "web/entities.h"

namespace zub::test {
namespace {

using Cases = std::vector<std::pair<std::string, std::string>>;

TEST(Entities, AreDecodedRemovedOrLeftAlone) {
  // 4294967361 is 2^32 + 65, so a number that wrapped at 32 bits would give "A"; it vanishes
  // instead. In "&#&#65;" the first "&#" stays as text and the reference after it is decoded.
  const Cases cases{
      {"&lt;a&gt; &quot;&#x27;&#39; &amp;lt;", "<a> \"'' <"},
      {"&#65;&#x42;&#000000000067;&#x1F600;", "ABC😀"},
      {"&nbsp;&#160;", " \u00A0"},
      {"[&#6a;&#xD800;&#x110000;&#4294967361;]", "[]"},
      {"&copy; &AMP; &#X41; &#; &#x; &#65 &#&#65;", "&copy; &AMP; &#X41; &#; &#x; &#65 &#A"},
  };
  for (const auto& [text, decoded] : cases) EXPECT_EQ(decode_entities(text), decoded);
}

TEST(HtmlText, KeepsWhatAReaderWouldSee) {
  // The menu row keeps "rest" because the removed part ends at the first closing tag of any listed
  // name, here that of the script. U+017F is the long s, which equals "s" when case is ignored.
  const Cases cases{
      {"", ""},
      {"<p>one</P><p>two<BR/>three</h6>four", "one\ntwo\nthree\nfour"},
      {"<ul><li>a</li>< LI class=x>b<link>c</ul>", "• a\n• bc"},
      {"<tr><td>a</td><td>b</td></tr>c", "ab\nc"},
      {"a<script>x</script>b<STYLE\n>y</\u00A0svg\u2003>c<nav</nav>d", "a b c d"},
      {"<nav><a>menu</a><script></script><a>rest</a></nav>", "rest"},
      {"<header>kept</header><navbar>too</navbar></nav>", "kepttoo"},
      {"<script>never closed", "never closed"},
      {"a<!-- <p>\n -->b<!-- open", "a b<!-- open"},
      {"&lt;script&gt;x&lt;/script&gt;", "<script>x</script>"},
      {" a \t\u00A0\u3000b \r\n\n&#10; c\u2028d ", "a b\nc d"},
      // White space, word boundaries and case are Unicode's.
      {"a<\u00A0br>b<brя>c<br\u0301>d<br«>e", "a\nbcd\ne"},
      {"<navя>kept</nav><\u017Fvg>gone</svg>", "kept"},
  };
  for (const auto& [html, text] : cases) EXPECT_EQ(html_to_text(html).text, text) << html;
}

TEST(HtmlText, FindsTheFirstTitleAlsoInsideTheHead) {
  const PageText page =
      html_to_text("<head><TITLE id=t> A &amp;\n<b>B</b> < C</Title></head><title>D</title>");

  EXPECT_EQ(page.title, "A & B < C");
  EXPECT_EQ(html_to_text("<title>never closed").title, "");
}

}  // namespace
}  // namespace zub::test
