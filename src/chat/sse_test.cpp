#include "chat/sse.h"

#include "chat/chat_errors.h"
#include "support/chat_events.h"
#include "support/matchers.h"

namespace zub {
namespace {

using namespace test;
using testing::ElementsAre;

class ChatStream : public testing::Test {
 protected:
  void restart() {
    events.clear();
    reader = new_reader();
  }

  ChatStreamReader new_reader() {
    return ChatStreamReader([this](bool think, std::string_view text) {
      events.push_back(fmt::format("{}{}", think ? "think " : "", text));
    });
  }

  void feed(std::string_view bytes, Duration at = 0ms) {
    ASSERT_THAT(reader.feed(bytes, Clock::time_point(at)), Succeeds());
  }

  std::vector<std::string> events;
  ChatStreamReader reader = new_reader();
};

TEST_F(ChatStream, ReadsTheSameWhereverTheBodyIsCut) {
  const std::string body =
      ": comment\r\nevent: x\r\ndata:\r\ndata: not JSON\r\ndata: [1]\r\ndata: {\"choices\":[]}\n" +
      delta_line({{"reasoning", "Думаю"}}) + text_line("Да 🙂") +
      " data:{\"choices\":[{\"delta\":{\"content\":\"\xD0!\"}}]}\r\n" + done_line +
      text_line("after") + R"(data: {"error":"a line without its end is dropped"})";

  for (size_t cut = 0; cut <= body.size(); ++cut) {
    restart();
    feed(body.substr(0, cut));
    feed(body.substr(cut));

    ASSERT_THAT(events, ElementsAre("think Думаю", "Да 🙂", "\uFFFD!", "after")) << cut;
    ASSERT_EQ(reader.finish().value().content, "Да 🙂\uFFFD!after") << cut;
  }
}

// A service that counts UTF-16 units may cut 😀, which is \ud83d\ude00, in two.
std::string content_line(std::string_view escaped) {
  return fmt::format("data: {{\"choices\":[{{\"delta\":{{\"content\":\"{}\"}}}}]}}\n", escaped);
}

TEST_F(ChatStream, JoinsACharacterCutInTwoWhereverTheBodyIsCut) {
  const std::string body = content_line(R"(\ud83d)") + content_line(R"(\ude00)") + done_line;

  for (size_t cut = 0; cut <= body.size(); ++cut) {
    restart();
    feed(body.substr(0, cut));
    feed(body.substr(cut));

    ASSERT_THAT(events, ElementsAre("😀")) << cut;
    ASSERT_EQ(reader.finish().value().content, "😀") << cut;
  }
}

TEST_F(ChatStream, KeepsTheRestOfATextBesideHalfACharacterAlone) {
  const std::pair<std::string, std::vector<std::string>> cases[] = {
      {content_line(R"(ab\ud83d)") + content_line(R"(x\ude00)"), {"ab", "\uFFFDx\uFFFD"}},
      {content_line(R"(a\ud83d\ud83db)"), {"a\uFFFD\uFFFDb"}},
      {content_line(R"(\ude00\ud83d)"), {"\uFFFD", "\uFFFD"}},
  };

  for (const auto& [body, shown] : cases) {
    restart();
    feed(body);
    std::string content;
    for (const std::string& text : shown) content += text;
    EXPECT_EQ(reader.stop().value().content, content) << body;
    EXPECT_EQ(events, shown) << body;
  }

  restart();
  EXPECT_THAT(reader.feed(R"(data: {"error":{"message":"сбой \ud83d"}})"
                          "\n",
                          {}),
              FailsWith("сбой \uFFFD"));
}

TEST_F(ChatStream, BatchesReasoningButNeverLetsTheAnswerOvertakeIt) {
  const auto thought = [](const char* text) {
    return delta_line({{"reasoning_content", text}, {"reasoning", "passed over"}});
  };

  feed(thought("a") + thought("b"));
  feed(thought("c"), 99ms);
  EXPECT_THAT(events, ElementsAre("think a"));

  feed("", 100ms);
  feed(thought("d") + text_line("answer") + thought("e"), 101ms);
  EXPECT_THAT(events, ElementsAre("think a", "think bc", "think d", "answer"));

  EXPECT_EQ(reader.stop().value().content, "answer");
  EXPECT_EQ(events.back(), "think e");
}

TEST_F(ChatStream, JudgesAnAnswerByHowItEnded) {
  const std::string call = delta_line(Json::parse(R"({"tool_calls":[{"function":{"name":"f"}}]})"));
  const auto finished = [](const char* reason) {
    return fmt::format("data: {{\"choices\":[{{\"finish_reason\":\"{}\"}}]}}\n", reason);
  };
  const std::pair<std::string, std::string> cases[] = {
      {call + finished("tool_calls"), "success"},
      {call + done_line, "success"},
      {call, model_cut_off_text},
      {text_line("a") + call, interrupted_text},
      {text_line("a") + finished("stop"), interrupted_text},
      {text_line("a") + finished("tool_calls"), interrupted_text},
      {delta_line({{"reasoning", "only"}}) + done_line, no_answer_text},
      {"", model_cut_off_text},
  };

  for (const auto& [body, expected] : cases) {
    restart();
    feed(body);
    const auto answer = reader.finish();
    EXPECT_EQ(answer ? "success" : answer.error(), expected) << body;
  }
}

TEST_F(ChatStream, EndsAtAnErrorFromTheServiceOrAnEndlessLine) {
  const std::pair<std::string, std::string> cases[] = {
      {"data: {\"error\":{\"message\":\"перегрузка\"}}\n" + text_line("late"), "перегрузка"},
      {"data: {\"error\":\"busy\"}\n", "\"busy\""},
      {"data: {\"error\":null}\n", "null"},
      {std::string(max_stream_line_bytes + 1, 'x'), too_large_text},
  };

  for (const auto& [body, error] : cases) {
    restart();
    EXPECT_THAT(reader.feed(body, {}), FailsWith(error));
    EXPECT_THAT(events, testing::IsEmpty());
  }
}

}  // namespace
}  // namespace zub
