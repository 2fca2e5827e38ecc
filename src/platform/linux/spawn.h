#pragma once

#include <optional>

#include <sys/types.h>

#include "base/path.h"
#include "platform/linux/descriptor.h"
#include "platform/process.h"

namespace zub::platform {

/// Where a child's standard streams lead. One that is not given is /dev/null.
struct ChildStreams {
  const Descriptor* in = nullptr;
  const Descriptor* out = nullptr;
  const Descriptor* err = nullptr;
  /// A terminal device that stands for all three and becomes the child's controlling terminal.
  std::optional<Path> terminal;
};

/// Starts the program as the leader of a new session. Only `Child` calls this, and owns the result.
Result<pid_t> spawn_session(const Command& command, const ChildStreams& streams);

}  // namespace zub::platform
