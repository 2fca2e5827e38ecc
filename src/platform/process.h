#pragma once

#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "base/path.h"
#include "base/result.h"
#include "base/time.h"
#include "platform/environment.h"

namespace zub::platform {

/// A program to start directly, with no shell between.
struct Command {
  /// A path, or a name to find on the search path.
  std::string program;
  std::vector<std::string> args;
  /// The host's own when absent.
  std::optional<Path> working_dir;
  /// Laid over the host's environment.
  Environment environment;
};

struct RunLimits {
  std::optional<Duration> time;
  /// Kept of each stream; the rest is read and dropped.
  size_t output_bytes = std::numeric_limits<size_t>::max();
};

struct RunOutcome {
  /// Absent when a signal ended the program, as one does at the time limit.
  std::optional<int> exit_code;
  bool timed_out = false;
  std::string out;
  std::string err;
};

/// Runs `command` with empty input until it has ended and closed its output. At the time limit it
/// is ended with everything that it started. Fails only when it cannot be started.
Result<RunOutcome> run_process(const Command& command, const RunLimits& limits = {});

/// Ends every child with all that it started, and refuses new ones. For the moment of quitting.
void end_all_children();

}  // namespace zub::platform
