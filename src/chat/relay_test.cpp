/*
 * Runs whole turns against a scripted server and checks the result, the events sent to the page
 * and the wording of failures. The reply's pieces, status and ending are chosen to break off at a
 * given moment: before the head, before any text, in the middle of the text or in an error body.
 * start_turn runs a turn on another thread, so that a test can cancel it while it waits.
 */
#include "chat/relay.h"

#include <future>

#include "chat/chat_errors.h"
#include "support/chat_events.h"
#include "support/chat_test.h"
#include "support/waiting.h"

namespace zub {
namespace {

using namespace test;
using testing::ElementsAre;
using testing::StartsWith;

class ChatRelay : public ChatTest {
 protected:
  Result<ChatTurnResult> turn(const std::string& id = "s") {
    return chat_turn(emit, store, account, chat, {{.model = model}, id});
  }

  /// Returns once the service has the request.
  std::future<Result<ChatTurnResult>> start_turn(const std::string& id, const Handler& handler) {
    // Requests add up over a test, so the wait is for one more than before. It also keeps a later
    // call from replacing the handler on the shared route before this turn has reached it.
    const size_t before = server.requests().size();
    server.on(completions, handler);
    auto running = std::async(std::launch::async, [this, id] { return turn(id); });
    EXPECT_TRUE(eventually([&] { return server.requests().size() > before; }));
    return running;
  }
};

TEST_F(ChatRelay, CarriesATurnThatArrivesAByteAtATime) {
  const Json call = Json::parse(R"({"tool_calls":[{"id":"c","function":{"name":"list_dir"}}]})");
  // Cyrillic letters take two bytes in UTF-8, so single-byte pieces cut each of them in half.
  server.on(completions, stream(byte_by_byte(delta_line({{"reasoning", "Хм"}}) + text_line("Смот") +
                                             text_line("рю") + delta_line(call) + done_line)));

  // The service sent no `arguments` for the call; the result has `{}` in their place.
  EXPECT_EQ(to_json_text(OrderedJson(turn().value())),
            R"({"content":"Смотрю","tool_calls":[{"function":{"arguments":"{}","name":"list_dir"},)"
            R"("id":"c","type":"function"}],"zub_model":"zub-tern-2"})");
  // One event for each delta, however many pieces it arrived in.
  EXPECT_THAT(events(), ElementsAre("chat-s-think Хм", "chat-s Смот", "chat-s рю"));
  EXPECT_EQ(server.requests().at(0).header("authorization"), authorization);
  EXPECT_EQ(server.requests().at(0).header("content-type"), "application/json");
}

TEST_F(ChatRelay, JoinsCharactersThatTheServiceCutByUtf16Units) {
  // 😀 is \ud83d\ude00 to such a service, and each stream of deltas is cut on its own.
  const auto line = [](std::string_view delta) {
    return fmt::format("data: {{\"choices\":[{{\"delta\":{}}}]}}\n\n", delta);
  };
  const auto call = [&](std::string_view rest) {
    return line(fmt::format(R"({{"tool_calls":[{{{}}}]}})", rest));
  };
  // The halves of one character are kept apart by other deltas: call 1 and the content each hold a
  // half of their own while call 0 waits for its second one.
  const std::string body =
      line(R"({"reasoning":"ok \ud83d"})") + line(R"({"reasoning":"\ude00"})") +
      line(R"({"content":"ab\ud83d"})") +
      call(R"("index":0,"id":"a","function":{"name":"say","arguments":"{\"t\":\"\ud83d"})") +
      call(R"("index":1,"id":"b","function":{"name":"say","arguments":"\ud83d"})") +
      call(R"("index":0,"function":{"arguments":"\ude00\"}"})") +
      line(R"({"content":"\ude00 x"})") + done_line;
  server.on(completions, stream(byte_by_byte(body)));

  // Call 1 never gets its second half, so U+FFFD stands there at the end.
  EXPECT_EQ(to_json_text(OrderedJson(turn().value())),
            R"({"content":"ab😀 x","tool_calls":[)"
            R"({"function":{"arguments":"{\"t\":\"😀\"}","name":"say"},"id":"a","type":"function"},)"
            R"({"function":{"arguments":")"
            "\uFFFD"
            R"(","name":"say"},"id":"b","type":"function"}],)"
            R"("zub_model":"zub-tern-2"})");
  // Text before a lone half goes out at once; the half is held back until its partner comes, as in
  // `ab` and then `😀 x`.
  EXPECT_THAT(events(),
              ElementsAre("chat-s-think ok ", "chat-s-think 😀", "chat-s ab", "chat-s 😀 x"));
}

TEST_F(ChatRelay, WordsEachFailureForTheUser) {
  // 300 letters of two bytes each. The error must show them all, so a cut at 300 bytes would fail
  // here.
  std::string long_reason;
  for (int count = 0; count < 300; ++count) long_reason += "я";

  // `: open` is a comment in an event stream and no answer text, so a cut after it is a network
  // error. After `half`, the same cut is an interruption.
  const std::pair<Handler, testing::Matcher<std::string>> cases[] = {
      {reply(401), StartsWith("Вход в аккаунт Zub истёк")},
      {reply(403), StartsWith("Вход в аккаунт Zub истёк")},
      {reply(404), StartsWith("Сервер Zub ещё обновляется")},
      {stream({long_reason}, Ending::repeat, 500), "HTTP 500: " + long_reason},
      {hang_up(), StartsWith("Не удалось подключиться к серверу Zub")},
      {stream({": open\n"}, Ending::cut), StartsWith("Сеть: ")},
      {stream({text_line("half")}, Ending::cut), interrupted_text},
      {stream({"data: {\"error\":{\"message\":\"сбой\"}}\n"}, Ending::stall), "сбой"},
  };
  for (const auto& [handler, error] : cases) {
    server.on(completions, handler);
    EXPECT_THAT(turn(), FailsWith(error));
  }
}

TEST_F(ChatRelay, GivesUpOnAServiceThatFallsSilent) {
  chat.limits.between_data = 300ms;
  // Both streams fall silent after their first line. Only the second has written text, so the same
  // deadline gives two different errors.
  server.on(completions, in_turn({stream({": open\n"}, Ending::stall),
                                  stream({text_line("half")}, Ending::stall)}));
  EXPECT_THAT(turn(), FailsWith(timed_out_text));
  EXPECT_THAT(turn(), FailsWith(interrupted_text));

  // With an hour between pieces, only `first_data` can end these turns in time. The second server
  // sends its head but no body, which shows that the head alone doesn't extend the deadline.
  chat.limits = {.first_data = 50ms, .between_data = 1h};
  for (const Handler& silent : {stall(), stream({}, Ending::stall)}) {
    server.on(completions, silent);
    EXPECT_THAT(turn(), FailsWith(timed_out_text));
  }

  // On a slow machine not even the head arrives in time.
  server.on(completions, stream({"never ends"}, Ending::stall, 500));
  EXPECT_THAT(turn(), FailsWith(testing::AnyOf("HTTP 500: ", timed_out_text)));
}

TEST_F(ChatRelay, StopEndsEveryStreamAndKeepsWhatWasWritten) {
  auto writing = start_turn("writing", stream({text_line("so far")}, Ending::stall));
  // The text must have reached the page before the Stop, or this turn would fail like the others
  // instead of keeping it.
  ASSERT_TRUE(eventually([&] { return !events().empty(); }));
  auto waiting = start_turn("waiting", stall());
  // Covers a Stop that comes while the body of an error reply is still being read.
  auto refused = start_turn("refused", stream({"never ends"}, Ending::stall, 500));

  chat_cancel(chat, "*");

  EXPECT_EQ(writing.get().value().content, "so far");
  EXPECT_THAT(waiting.get(), FailsWith(stopped_text));
  EXPECT_THAT(refused.get(), FailsWith(stopped_text));
  // Stopped turns must also let go of their connections.
  EXPECT_TRUE(eventually([&] { return server.open_connections() == 0; }));
}

TEST_F(ChatRelay, AnEarlyCancelStopsOnlyItsOwnStreamAndOnlyOnce) {
  server.on(completions, stream({text_line("whole"), done_line}));
  // A cancel by id is remembered for a stream that has not begun; `*` reaches only running ones,
  // so it neither stops `other` nor uses up the mark for `early`.
  chat_cancel(chat, "early");
  chat_cancel(chat, "*");

  EXPECT_THAT(turn("other"), Succeeds());
  EXPECT_THAT(turn("early"), FailsWith(stopped_text));
  EXPECT_THAT(turn("early"), Succeeds());
  // Three turns but two requests: the one cancelled early never reached the service.
  EXPECT_EQ(server.requests().size(), 2);
}

}  // namespace
}  // namespace zub
