#pragma once

#include <sys/types.h>

namespace zub::platform {

/// Until its leader is reaped, a session's id cannot pass to a stranger.
enum class Leader { not_reaped, reaped };

bool group_has_members(pid_t group);

/// Kills every process of the session, also the jobs that a shell put in groups of their own.
void kill_session(pid_t session, Leader leader);

}  // namespace zub::platform
