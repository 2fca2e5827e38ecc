/*
 * Runs one streamed chat turn from the page's request to the final result. chat_turn registers the
 * stream through Relay, prepares the request and lets Relay read the events, while
 * ChatStreamReader passes text to the page through the callback. Cancellation and a moving
 * deadline meet in `should_stop`, and verdict_after decides what a broken-off transfer means.
 * chat_stream is the same turn with a smaller result.
 */
#include "chat/relay.h"

#include "chat/chat_errors.h"
#include "chat/chat_request.h"
#include "chat/extra_roots.h"
#include "chat/sse.h"

namespace zub {
namespace {

/// Carries one request to the service and its event stream to a reader.
class Relay {
 public:
  Relay(ChatState& chat, const std::string& stream_id, EmitChatChunk emit)
      : limits_(chat.limits), entry_(chat.chat_streams, stream_id), reader_(std::move(emit)) {}

  Result<StreamedAnswer> read_chat_stream(HttpRequest request, std::vector<Path> extra_roots) {
    deadline_ = Clock::now() + limits_.first_data;
    // There is no total limit: an answer may run as long as data keeps coming. `should_stop` reads
    // `deadline_` afresh at each call, so moving it extends a request under way.
    const HttpOptions options{
        .connect_limit = limits_.connect,
        .should_stop = [this] { return entry_.is_cancelled() || Clock::now() > deadline_; },
        .extra_roots = std::move(extra_roots),
    };

    auto response = send_request(std::move(request), options);
    if (!response) return verdict_after(response.error());
    if (response->is_success()) return read_events(*response);

    const std::string refusal = chat_http_error_text(*response);
    // Checked after the refusal's body has been read, since a Stop may arrive during that read.
    return fail(entry_.is_cancelled() ? stopped_text : refusal);
  }

 private:
  Result<StreamedAnswer> read_events(HttpResponse& response) {
    while (true) {
      const auto piece = response.read_piece();
      if (!piece) return verdict_after(piece.error());
      // An empty optional marks the end of the body, unlike an empty piece.
      if (!*piece) return reader_.finish();

      const std::string& bytes = **piece;
      // An empty piece is no sign of life and leaves the deadline alone.
      if (!bytes.empty()) deadline_ = Clock::now() + limits_.between_data;
      if (auto fed = reader_.feed(bytes, Clock::now()); !fed) return fail(fed.error());
    }
  }

  Result<StreamedAnswer> verdict_after(const HttpError& error) {
    // The order matters: a Stop wins over any network error, and once text has been written, the
    // failure counts as an interruption whatever its cause.
    if (entry_.is_cancelled()) return reader_.stop();
    if (reader_.has_answer_text()) return fail(interrupted_text);

    // A cancel was ruled out above, so the deadline is the remaining reason for `should_stop` to
    // end the transfer.
    const bool is_past_deadline = error.kind == HttpError::Kind::stopped;
    return fail(is_past_deadline ? timed_out_text : chat_network_error_text(error));
  }

  // Refers to the ChatState given to the constructor, which must outlive the relay.
  const ChatLimits& limits_;
  StreamRegistry::Entry entry_;
  ChatStreamReader reader_;
  Clock::time_point deadline_;
};

}  // namespace

void to_json(OrderedJson& json, const ChatTurnResult& result) {
  json = {
      {"content", result.content},
      {"tool_calls", result.tool_calls},
      {"zub_model", result.zub_model},
  };
}

Result<ChatTurnResult> chat_turn(const Emit& emit, SecretStore& store, const AccountState& account,
                                 ChatState& chat, TurnReq req) {
  const std::string answer_event = "chat-" + req.stream_id;
  const std::string think_event = answer_event + "-think";

  // Registered first, so that a Stop counts even while the keyring is being asked for the key.
  Relay relay(chat, req.stream_id, [&](bool think, std::string_view text) {
    emit(think ? think_event : answer_event, text);
  });

  // Takes all of `req`, so the event names and the relay must have used `stream_id` before this.
  auto prepared = prepare_chat_request(store, account, std::move(req), Delivery::streamed);
  if (!prepared) return fail(prepared.error());

  auto answer = relay.read_chat_stream(std::move(prepared->request), extra_root_files(account.dir));
  if (!answer) return fail(answer.error());
  return ChatTurnResult{std::move(answer->content), std::move(answer->tool_calls),
                        prepared->routed_model};
}

Result<std::string> chat_stream(const Emit& emit, SecretStore& store, const AccountState& account,
                                ChatState& chat, ChatReq req) {
  // ChatReq adds no data to TurnReq, so nothing is lost when it is passed as one. Its reader
  // leaves `tools` unset.
  const auto turn = chat_turn(emit, store, account, chat, std::move(req));
  if (!turn) return fail(turn.error());
  return turn->zub_model;
}

void chat_cancel(ChatState& chat, const std::string& stream_id) {
  if (stream_id == "*") {
    chat.chat_streams.cancel_active();
  } else {
    chat.chat_streams.cancel(stream_id);
  }
}

}  // namespace zub
