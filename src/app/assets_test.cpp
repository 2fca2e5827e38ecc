/*
 * Checks the serving of page files from end to end with a small table compressed on the spot. One
 * loop runs URLs through serve_page_asset and compares status, type and body, and a last check
 * uses an empty table.
 */
#include "app/assets.h"

#include <brotli/encode.h>

#include "support/matchers.h"

namespace zub::test {
namespace {

using testing::FieldsAre;

std::string compress(std::string_view content) {
  // The upper bound for the compressed size; the encoder replaces it with the real length, to
  // which the result is then cut.
  size_t size = BrotliEncoderMaxCompressedSize(content.size());
  std::string stream(size, '\0');
  // The smallest window, so that decoding takes many steps.
  BrotliEncoderCompress(5, BROTLI_MIN_WINDOW_BITS, BROTLI_MODE_GENERIC, content.size(),
                        reinterpret_cast<const uint8_t*>(content.data()), &size,
                        reinterpret_cast<uint8_t*>(stream.data()));
  return stream.substr(0, size);
}

TEST(Assets, ServesByTheRequestRule) {
  // Large enough that the decoder has to hand over its output in several pieces.
  const std::string script(100'001, ';');
  const std::string streams[] = {compress("page"), compress(script), compress("style"),
                                 compress("wOF2"), compress("help")};
  // The entries are views into `streams`, which has to outlive them. /cut.js holds the first five
  // bytes of the script's stream, so it is found but does not decode.
  const AssetEntry assets[] = {
      {"/index.html", streams[0]},      {"/assets/a.js", streams[1]},
      {"/assets/a.css", streams[2]},    {"/assets/a-b.woff2", streams[3]},
      {"/help/index.html", streams[4]}, {"/cut.js", std::string_view(streams[1]).substr(0, 5)},
  };

  // The cases that expect "page" without naming the index are fallbacks: a path outside the table,
  // an entry that does not decode and a foreign origin.
  const std::tuple<std::string, std::string, std::string> cases[] = {
      {"zub://localhost", "text/html", "page"},
      {"zub://localhost/index.html#quick", "text/html", "page"},
      {"zub://localhost/assets/a.js?v=1", "text/javascript", script},
      {"zub://localhost/assets\\a.css/", "text/css", "style"},
      {"zub://localhost/assets/a%2Db.woff2", "application/font-woff", "wOF2"},
      {"zub://localhost/help", "text/html", "help"},
      {"zub://localhost/help/index", "text/html", "help"},
      {"zub://localhost/../etc/passwd", "text/html", "page"},
      {"zub://localhost/cut.js", "text/html", "page"},
      {"zub://elsewhere/assets/a.js", "text/html", "page"},
  };
  for (const auto& [url, type, body] : cases) {
    EXPECT_THAT(serve_page_asset(assets, url), FieldsAre(200, type, body)) << url;
  }

  // Without even /index.html there is nothing to fall back to, which is the one way to a 500.
  EXPECT_THAT(serve_page_asset({}, "zub://localhost/a"),
              FieldsAre(500, "text/plain", "asset not found: /a"));
}

}  // namespace
}  // namespace zub::test
