/*
 * Parses each line only to test it: the callback gets the original text, and a line that fails is
 * skipped without an error.
 */
#include "chat/agent_lines.h"

#include "base/json.h"

namespace zub {

Result<> AgentLineReader::feed(std::string_view bytes) {
  return lines_.feed(bytes, [this](std::string_view line) -> Result<> {
    if (parse_json(line)) on_event_(line);
    return {};
  });
}

}  // namespace zub
