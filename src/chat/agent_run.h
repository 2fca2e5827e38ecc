#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "base/json.h"

namespace zub {

/// Kept of each of a command's two streams.
inline constexpr size_t max_agent_output_bytes = 16 * 1024 * 1024;

struct AgentRunResult {
  /// -1 when the time limit or a signal ended the command.
  int32_t code = 0;
  /// Standard output, then standard error; "timeout" after the time limit.
  std::string out;
};

void to_json(OrderedJson& json, const AgentRunResult& result);

/// Runs a command line of the local agent in a login shell, with empty input. At the time limit it
/// is ended with everything that it started. Asking the user first is the page's business.
Result<AgentRunResult> agent_run(const std::string& cwd, const std::string& cmd,
                                 std::optional<uint64_t> timeout_secs);

}  // namespace zub
