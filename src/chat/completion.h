#pragma once

#include "account/account_state.h"
#include "chat/chat_state.h"
#include "chat/requests.h"
#include "secrets/secret_store.h"

namespace zub {

/// One answer, not streamed: the service's message as it came with `zub_model` added, or null
/// when it sent none.
Result<Json> chat_complete(SecretStore& store, const AccountState& account, const ChatState& chat,
                           CompleteReq req);

}  // namespace zub
