#include "net/url.h"

#include <random>

#include "base/json.h"
#include "net/url_encoding.h"
#include "platform/process.h"
#include "support/matchers.h"
#include "support/temp_dir.h"

namespace zub {
namespace {

using namespace test;
using Texts = std::vector<std::string>;

constexpr const char* base_text = "https://user:pass@base.example:8443/a/b/c?old#place";

/// Prints how Node's `URL` reads each text: alone and against the base. Null is a refusal.
constexpr const char* judge_script = R"(
  const [file, base] = process.argv.slice(1);
  const read = (...args) => {
    try {
      const url = new URL(...args);
      return /^https?:$/.test(url.protocol) ? url.href : null;
    } catch { return null; }
  };
  const texts = JSON.parse(require('fs').readFileSync(file, 'utf8'));
  console.log(JSON.stringify(texts.map((text) => [read(text), read(text, base)])));
)";

Json verdict(const Result<Url>& url) {
  return url ? Json(url->text()) : Json();
}

void expect_agreement_with_node(const Texts& texts) {
  const TempDir dir;
  const Path file = dir.write("texts.json", to_json_text(Json(texts)));
  const auto judged = platform::run_process({"node", {"-e", judge_script, file, base_text}});
  ASSERT_THAT(judged, Succeeds());
  const Json verdicts = parse_json(judged->out).value();
  ASSERT_EQ(verdicts.size(), texts.size());

  const Url base = parse_url(base_text).value();
  for (size_t index = 0; index < texts.size(); ++index) {
    const std::string& text = texts[index];
    const auto resolved = resolve_url(base, text);
    EXPECT_EQ(verdict(parse_url(text)), verdicts[index][0]) << text;
    EXPECT_EQ(verdict(resolved), verdicts[index][1]) << text << " against the base";
    if (!resolved) continue;
    EXPECT_EQ(verdict(parse_url(resolved->text())), verdict(resolved)) << text << " read again";
  }
}

/// The same texts on every run: one of `starts`, then up to `most` of `pieces`, then `end`.
Texts mixtures(const Texts& starts, const Texts& pieces, size_t most, std::string_view end = "") {
  constexpr size_t count = 4000;
  std::mt19937 random(1);
  Texts texts(count);
  for (std::string& text : texts) {
    text = starts[random() % starts.size()];
    for (size_t left = random() % (most + 1); left > 0; --left) {
      text += pieces[random() % pieces.size()];
    }
    text += end;
  }
  return texts;
}

TEST(Url, ReadsTrickyHostsAsNodeDoes) {
  Texts texts;
  for (const char* host : {"2130706433",
                           "0x7F.1",
                           "017700000001",
                           "127.0.0.1.",
                           "1.2.3.4.5",
                           "4294967296",
                           "0x",
                           "a.0x100000000",
                           "09",
                           "%31%32%37.0.0.1",
                           "１２７。０。０。１",
                           "ⓛocalhost",
                           "ПРИМЕР.рф",
                           "faß.de",
                           "xn--e1afmkfd.xn--p1ai",
                           "xn--a.example",
                           "a\u200db",
                           "a\u00adb",
                           "\u00ad",
                           "a..b",
                           "-a-.b",
                           "a%2Fb",
                           "a%00b",
                           "%FF",
                           "good.example@evil.example",
                           "evil.example\\@good.example",
                           "a:65535",
                           "a:65536",
                           "a:080",
                           "a:+1",
                           "[::ffff:127.0.0.1]",
                           "[1:0:0:2:0:0:0:3]",
                           "[::1]x",
                           "[::1%25eth0]",
                           "[1:2:3:4:5:6:7::]",
                           "[1:2:3:4:5:6:1.2.3.4]",
                           "[",
                           "[]"}) {
    texts.push_back(fmt::format("http://{}/", host));
  }
  expect_agreement_with_node(texts);
}

TEST(Url, ReadsMixedStructureAsNodeDoes) {
  expect_agreement_with_node(
      mixtures({"", "http:", "https:", "HTTP://", " https://h", "http://h/", "//", "ftp:"},
               {"/", "/", "\\", "a",  "B", "..", ".", "%2e", "%2E", "@", ":", "80", "443", "?",
                "#", " ", "\t", "\n", "я", "%",  "'", "\"",  "{",   "`", "<", "|",  ";",   "\x01"},
               8));
}

TEST(Url, ReadsMixedIpAddressesAsNodeDoes) {
  expect_agreement_with_node(mixtures(
      {"http://"}, {".", ".", "0", "1", "8", "0x", "0X", "f", "255", "256", "65536", "-"}, 8));
  expect_agreement_with_node(
      mixtures({"http://[", "http://[::", "http://[1:0:0:4:0:"},
               {":", "::", "0:", "0:", "1:", "0", "Ab", "ffff", "1.2.3.4", "01.2.3.4"}, 6, "]"));
}

TEST(Url, SaysWhatIsWrong) {
  const std::pair<const char*, std::string_view> cases[] = {
      {"zub.example", "relative URL without a base"},
      {"file:///etc/passwd", unsupported_scheme_text},
      {"http://", "empty host"},
      {"http://a:b", "invalid port number"},
      {"http://1.2.3.256", "invalid IPv4 address"},
      {"http://[1]", "invalid IPv6 address"},
      {"http://a b", "invalid domain character"},
      {"http://\xFF", "invalid international domain name"},
  };
  for (const auto& [text, error] : cases) EXPECT_THAT(parse_url(text), FailsWith(error)) << text;
}

TEST(Url, TellsAddressesOfOneOriginAfterNormalising) {
  const std::tuple<const char*, const char*, bool> cases[] = {
      {"HTTPS://Zub.Example:443/a", "https://zub.example/b?c#d", true},
      {"http://[0:0::1]:80", "http://[::1]/x", true},
      {"https://user:pass@zub.example", "https://zub.example", true},
      {"http://zub.example", "https://zub.example", false},
      {"https://zub.example", "https://zub.example:8443", false},
      {"https://zub.example", "https://api.zub.example", false},
      {"http://127.0.0.1", "http://localhost", false},
      {"zub.example", "zub.example", false},
  };
  for (const auto& [address, other, is_same] : cases) {
    EXPECT_EQ(is_same_origin(address, other), is_same) << address << " " << other;
  }
}

TEST(Url, CarriesAnyTextThroughItsQuery) {
  Url url = parse_url("https://a.example/?first&q+2=1").value();
  url.add_query_pair("q", "a b+c&d=я~");

  EXPECT_EQ(url.text(), "https://a.example/?first&q+2=1&q=a+b%2Bc%26d%3D%D1%8F%7E");
  EXPECT_EQ(query_value(*url.query, "q"), "a b+c&d=я~");
  EXPECT_EQ(query_value(*url.query, "first"), "");
  EXPECT_EQ(query_value(*url.query, "other"), std::nullopt);
  EXPECT_EQ(percent_encode_component("disk:/a b-._~"), "disk%3A%2Fa%20b-._~");
}

}  // namespace
}  // namespace zub
