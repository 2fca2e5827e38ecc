#include "mcp/answer_reader.h"

#include "base/utf8.h"

namespace zub {
namespace {

Result<Json> outcome_of(Json answer) {
  if (answer.contains("error")) {
    const auto message = text_member(member(answer, "error"), "message");
    return fail("ошибка MCP: {}", message.value_or("неизвестно"));
  }
  return Result<Json>(tl::in_place, std::move(answer["result"]));
}

std::optional<AnswerReader::Finding> read_line(std::string_view line) {
  auto message = parse_json(line);
  if (!message && !is_valid_utf8(line)) return GarbledLine{};
  if (!message || message->contains("method")) return std::nullopt;

  const Json& id = member(*message, "id");
  if (!id.is_number_unsigned()) return std::nullopt;
  return McpAnswer{id.get<uint64_t>(), outcome_of(std::move(*message))};
}

}  // namespace

std::vector<AnswerReader::Finding> AnswerReader::feed(std::string_view bytes) {
  std::vector<Finding> findings;
  while (true) {
    const size_t line_end = bytes.find('\n');
    if (!is_skipping_line_) line_ += bytes.substr(0, line_end);
    if (line_.size() > max_line_bytes_) {
      findings.emplace_back(GarbledLine{});
      std::string().swap(line_);
      is_skipping_line_ = true;
    }
    if (line_end == std::string_view::npos) return findings;

    if (auto finding = read_line(std::exchange(line_, {}))) findings.push_back(std::move(*finding));
    is_skipping_line_ = false;
    bytes.remove_prefix(line_end + 1);
  }
}

}  // namespace zub
