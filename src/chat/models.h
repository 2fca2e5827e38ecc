#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "account/account_state.h"
#include "chat/chat_state.h"
#include "secrets/secret_store.h"

namespace zub {

/// The selectable models of the catalogue that the service offers now, in the catalogue's order.
Result<std::vector<std::string>> zub_models(const AccountState& account, const ChatState& chat);

/// Gives "OK" when the service answers. Needs no key.
Result<std::string> test_zub(const AccountState& account, const ChatState& chat);

/// Asks the service to get a model ready. Nobody waits for that, so a failure is only logged.
void zub_warm(SecretStore& store, const AccountState& account, const ChatState& chat,
              std::string_view model);

}  // namespace zub
