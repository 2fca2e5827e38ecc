#include "base/json_reader.h"

#include "support/matchers.h"

namespace zub::test {
namespace {

using testing::FieldsAre;

struct Job {
  std::string name;
  std::optional<uint16_t> port;
  std::vector<std::string> args = {"default"};

  static Result<Job> read(const Json& value) {
    Job job;
    return read_record(
        value, job, "Job", UnknownFields::refuse,
        {field("name", job.name), field("port", job.port), defaulted_field("args", job.args)});
  }
};

Result<Job> read_job(std::string_view text) {
  return read_json<Job>(Json::parse(text));
}

TEST(JsonReader, ReadsARecordByNameOrByPosition) {
  using Args = std::vector<std::string>;
  EXPECT_THAT(read_job(R"({"name":"a"})"), Gives(FieldsAre("a", std::nullopt, Args{"default"})));
  EXPECT_THAT(read_job(R"(["a",null])"), Gives(FieldsAre("a", std::nullopt, Args{"default"})));
  EXPECT_THAT(read_job(R"(["a",65535,["b"]])"), Gives(FieldsAre("a", 65535, Args{"b"})));
}

TEST(JsonReader, SaysWhatIsWrong) {
  const std::pair<std::string_view, std::string> cases[] = {
      {R"("a")", R"(invalid type: string "a", expected struct Job)"},
      {R"({})", "missing field `name`"},
      {R"({"name":null})", "invalid type: null, expected a string"},
      {R"({"port":65536})", "invalid value: integer `65536`, expected u16"},
      {R"({"port":-1})", "invalid value: integer `-1`, expected u16"},
      {R"({"port":80.0})", "invalid type: floating point `80.0`, expected u16"},
      {R"({"args":[true]})", "invalid type: boolean `true`, expected a string"},
      {R"({"args":{}})", "invalid type: map, expected a sequence"},
      {R"({"name":5,"extra":1})", "unknown field `extra`, expected one of `name`, `port`, `args`"},
      {R"(["a"])", "invalid length 1, expected struct Job with 3 elements"},
      {R"(["a",1,[],2])", "invalid length 4, expected fewer elements in array"},
  };
  for (const auto& [text, error] : cases) EXPECT_THAT(read_job(text), FailsWith(error)) << text;
}

}  // namespace
}  // namespace zub::test
