/*
 * Checks that a chat stream gives valid UTF-8 and the same transcript however the network cuts it.
 */
#include "base/utf8.h"
#include "chat/sse.h"
#include "fuzz/fuzzer.h"

namespace zub {
namespace {

/// All that the page would learn of the stream.
std::string transcript(const std::vector<std::string_view>& pieces) {
  std::string shown;
  // Each call adds a line of its own, so the comparison also covers how the text is divided among
  // calls.
  ChatStreamReader reader(
      [&](bool think, std::string_view text) { shown += fmt::format("{} {}\n", think, text); });

  for (const std::string_view piece : pieces) {
    // The error joins the transcript, so the cuts must not change it either.
    if (const auto fed = reader.feed(piece, {}); !fed) return shown + fed.error();
  }

  const auto answer = reader.finish();
  if (!answer) return shown + answer.error();
  return shown + answer->content + to_json_text(OrderedJson(answer->tool_calls));
}

}  // namespace

void try_input(std::string_view bytes) {
  const std::string whole = transcript({bytes});
  require(is_valid_utf8(whole), "the answer is UTF-8");
  require(transcript(cut_into_pieces(bytes)) == whole, "the cuts make no difference");
}

}  // namespace zub
