#include "mcp/answer_reader.h"

#include "support/matchers.h"

namespace zub::test {
namespace {

using testing::_;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;
using testing::VariantWith;

auto is_answer(uint64_t id, const auto& outcome) {
  return VariantWith<McpAnswer>(FieldsAre(id, outcome));
}

TEST(AnswerReader, GivesResultsAndErrors) {
  const auto findings = AnswerReader().feed(R"({"id":1,"result":"ok"}
                                               {"id":18446744073709551615}
                                               {"id":2,"error":{"message":"no"}}
                                               {"id":3,"error":null,"result":1}
                                               {"id":4,"result":"line not ended"})");

  EXPECT_THAT(findings,
              ElementsAre(is_answer(1, Gives(Json("ok"))), is_answer(UINT64_MAX, Gives(Json())),
                          is_answer(2, FailsWith("ошибка MCP: no")),
                          is_answer(3, FailsWith("ошибка MCP: неизвестно"))));
}

TEST(AnswerReader, DropsWhatIsNoAnswer) {
  for (const std::string& line : std::vector<std::string>{
           "", "Listening…", R"({"id":"1"})", R"({"id":1.0})", R"({"id":-1})", R"([{"id":1}])",
           R"({"id":1,"method":"ping"})", R"({"id":1,"result":)" + std::string(100'000, '[')}) {
    EXPECT_THAT(AnswerReader().feed(line + "\n"), IsEmpty()) << line;
  }
}

TEST(AnswerReader, JoinsPiecesAndGetsOverAnEndlessLine) {
  AnswerReader reader(30);

  EXPECT_THAT(reader.feed("{\"id\":1,\"result\":\"\xd1"), IsEmpty());
  EXPECT_THAT(reader.feed("\x8f\"}\r\n" + std::string(31, ' ')),
              ElementsAre(is_answer(1, Gives(Json("я"))), VariantWith<GarbledLine>(_)));
  EXPECT_THAT(reader.feed("{\"id\":2}\n{\"id\":3}\n"), ElementsAre(is_answer(3, _)));
}

}  // namespace
}  // namespace zub::test
