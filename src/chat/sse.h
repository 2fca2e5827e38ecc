#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/time.h"
#include "base/utf8.h"
#include "chat/line_splitter.h"
#include "chat/tool_calls.h"

namespace zub {

struct StreamedAnswer {
  std::string content;
  std::vector<ToolCall> tool_calls;
};

/// `think` tells the model's reasoning from its answer.
using EmitChatChunk = std::function<void(bool think, std::string_view text)>;

/// Reasoning is sent on at most this often, except that it never falls behind what follows it.
inline constexpr Duration reasoning_interval = 100ms;

/// Reads the server-sent events of one streamed completion. It knows no socket and no clock.
class ChatStreamReader {
 public:
  explicit ChatStreamReader(EmitChatChunk emit) : emit_(std::move(emit)) {}

  /// Takes the next bytes, or none when only time has passed. A failure ends the stream.
  Result<> feed(std::string_view bytes, Clock::time_point now);

  bool has_answer_text() const { return !answer_.content.empty(); }

  /// The verdict once the body has ended.
  Result<StreamedAnswer> finish();

  /// The verdict when the user stops the stream: what was written so far is kept.
  Result<StreamedAnswer> stop();

 private:
  Result<> handle_stream_line(std::string_view line);
  void handle_choice(const Json& choice);
  void add_answer_text(std::string_view text);
  /// Whatever half of a character still waits for the rest becomes U+FFFD.
  void finish_halves();
  void flush_reasoning_if_due();
  void flush_reasoning();

  EmitChatChunk emit_;
  LineSplitter lines_;
  size_t bytes_seen_ = 0;
  Clock::time_point now_;

  StreamedAnswer answer_;
  // The service may cut a character in two between deltas. A tool call's pieces are joined whole,
  // when the calls are handed over.
  Utf16HalfJoiner answer_halves_;
  Utf16HalfJoiner reasoning_halves_;
  bool is_done_ = false;
  std::string unsent_reasoning_;
  std::optional<Clock::time_point> last_reasoning_flush_;
};

}  // namespace zub
