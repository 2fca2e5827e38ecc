#include "chat/sse.h"

#include "base/text.h"
#include "base/utf8.h"
#include "chat/chat_errors.h"

namespace zub {
namespace {

constexpr std::string_view data_prefix = "data:";
constexpr std::string_view end_marker = "[DONE]";

/// The answer is kept whole, so a stream must end somewhere. No real one comes near this.
constexpr size_t max_stream_bytes = 256 * 1024 * 1024;

}  // namespace

Result<> ChatStreamReader::feed(std::string_view bytes, Clock::time_point now) {
  now_ = now;
  bytes_seen_ += bytes.size();
  if (bytes_seen_ > max_stream_bytes) return fail(too_large_text);

  auto fed = lines_.feed(bytes, [this](std::string_view line) { return handle_stream_line(line); });
  if (fed) flush_reasoning_if_due();
  return fed;
}

Result<StreamedAnswer> ChatStreamReader::finish() {
  finish_halves();
  flush_reasoning();
  merge_tool_calls(answer_.tool_calls);

  if (!is_done_) return fail(has_answer_text() ? interrupted_text : model_cut_off_text);
  if (!has_answer_text() && answer_.tool_calls.empty()) return fail(no_answer_text);
  return std::move(answer_);
}

Result<StreamedAnswer> ChatStreamReader::stop() {
  finish_halves();
  flush_reasoning();
  if (!has_answer_text()) return fail(stopped_text);
  return std::move(answer_);
}

Result<> ChatStreamReader::handle_stream_line(std::string_view line) {
  if (!remove_prefix(line, data_prefix)) return {};

  const std::string_view payload = trim(line);
  if (payload == end_marker) {
    is_done_ = true;
    return {};
  }

  const auto chunk = parse_json(payload, LoneHalves::keep_at_edges);
  if (!chunk) return {};
  if (const auto error = reported_error(*chunk)) return fail(join_utf16_halves(*error));

  handle_choice(element(member(*chunk, "choices"), 0));
  return {};
}

void ChatStreamReader::handle_choice(const Json& choice) {
  const Json& delta = member(choice, "delta");

  const std::string_view reasoning = text_member(delta, "reasoning").value_or("");
  unsent_reasoning_ +=
      reasoning_halves_.join(text_member(delta, "reasoning_content").value_or(reasoning));
  flush_reasoning_if_due();

  add_answer_text(answer_halves_.join(text_member(delta, "content").value_or("")));

  if (const Json& calls = member(delta, "tool_calls"); calls.is_array()) {
    flush_reasoning();
    for (const Json& call : calls) accumulate_tool_call_deltas(answer_.tool_calls, call);
  }

  const bool asks_for_tools = text_member(choice, "finish_reason") == "tool_calls";
  if (asks_for_tools && !answer_.tool_calls.empty()) is_done_ = true;
}

void ChatStreamReader::add_answer_text(std::string_view text) {
  if (text.empty()) return;

  flush_reasoning();
  answer_.content += text;
  emit_(false, text);
}

void ChatStreamReader::finish_halves() {
  unsent_reasoning_ += reasoning_halves_.finish();
  add_answer_text(answer_halves_.finish());
  for (ToolCall& call : answer_.tool_calls) {
    for (std::string* text : {&call.id, &call.name, &call.arguments}) {
      *text = join_utf16_halves(*text);
    }
  }
}

void ChatStreamReader::flush_reasoning_if_due() {
  if (!last_reasoning_flush_ || now_ - *last_reasoning_flush_ >= reasoning_interval) {
    flush_reasoning();
  }
}

void ChatStreamReader::flush_reasoning() {
  if (unsent_reasoning_.empty()) return;

  emit_(true, std::exchange(unsent_reasoning_, {}));
  last_reasoning_flush_ = now_;
}

}  // namespace zub
