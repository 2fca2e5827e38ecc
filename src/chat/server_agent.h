#pragma once

#include <string>

#include "account/account_state.h"
#include "base/events.h"
#include "chat/chat_state.h"
#include "chat/requests.h"
#include "secrets/secret_store.h"

namespace zub {

/// Runs the service's own agent and sends the page each line of its reply as the event
/// `agent-<id>`. Blocks until the reply has ended; being cancelled is no failure.
Result<> agent_stream(const Emit& emit, SecretStore& store, const AccountState& account,
                      ChatState& chat, AgentReq req);

void agent_cancel(ChatState& chat, const std::string& stream_id);

}  // namespace zub
