/*
 * Checks that the agent line reader emits only valid JSON, and the same events however the input
 * is cut.
 */
#include "chat/agent_lines.h"

#include "base/json.h"
#include "fuzz/fuzzer.h"

namespace zub {
namespace {

std::vector<std::string> read_events(const std::vector<std::string_view>& pieces) {
  std::vector<std::string> events;
  AgentLineReader reader([&](std::string_view json) { events.emplace_back(json); });

  for (const std::string_view piece : pieces) {
    // Events delivered before a failure still count, so both runs must fail after the same ones.
    if (!reader.feed(piece)) return events;
  }
  ignore_failure(reader.finish());
  return events;
}

}  // namespace

void try_input(std::string_view bytes) {
  const auto events = read_events({bytes});
  for (const std::string& event : events) require(parse_json(event).has_value(), "it is JSON");
  require(read_events(cut_into_pieces(bytes)) == events, "the cuts make no difference");
}

}  // namespace zub
