/*
 * Runs a command line through bash with a time limit and an output limit, and folds the outcome
 * into one code and one text. Only a failure of the run itself is an error; a timeout or a nonzero
 * exit code is a normal result.
 */
#include "chat/agent_run.h"

#include <algorithm>

#include "base/utf8.h"
#include "platform/process.h"

namespace zub {
namespace {

constexpr uint64_t default_timeout_secs = 120;

/// Over a century, and still far from overflowing as milliseconds.
constexpr uint64_t max_timeout_secs = std::numeric_limits<uint32_t>::max();

constexpr int32_t no_exit_code = -1;

}  // namespace

void to_json(OrderedJson& json, const AgentRunResult& result) {
  json = {{"code", result.code}, {"out", result.out}};
}

Result<AgentRunResult> agent_run(const std::string& cwd, const std::string& cmd,
                                 std::optional<uint64_t> timeout_secs) {
  // No limit given means 120 seconds, and UINT64_MAX is cut to 4294967295.
  const std::chrono::seconds limit(
      std::min(timeout_secs.value_or(default_timeout_secs), max_timeout_secs));

  const auto run =
      platform::run_process({.program = "bash", .args = {"-lc", cmd}, .working_dir = cwd},
                            {.time = limit, .output_bytes = max_agent_output_bytes});
  if (!run) return fail(run.error());
  // Whatever was printed before the time limit is dropped.
  if (run->timed_out) return AgentRunResult{no_exit_code, "timeout"};

  // Each stream is converted by itself, so a character broken off at the end of one cannot merge
  // with the start of the other.
  return AgentRunResult{run->exit_code.value_or(no_exit_code),
                        to_valid_utf8(run->out) + to_valid_utf8(run->err)};
}

}  // namespace zub
