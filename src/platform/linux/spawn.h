#pragma once

#include <sys/types.h>

#include "platform/linux/child.h"

namespace zub::platform {

/// Starts the program as the leader of a new session. Only `Child` calls this, and owns the result.
Result<pid_t> spawn_session(const Command& command, const ChildStreams& streams);

}  // namespace zub::platform
