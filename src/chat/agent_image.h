#pragma once

#include <string>
#include <string_view>

#include "account/account_state.h"
#include "chat/chat_state.h"
#include "secrets/secret_store.h"

namespace zub {

inline constexpr size_t max_screenshot_bytes = 8 * 1024 * 1024;

/// Downloads one of the server agent's screenshots as a data URL. The request carries the account
/// key, so `url` must be of the service's own origin.
Result<std::string> agent_image(SecretStore& store, const AccountState& account,
                                const ChatState& chat, std::string_view url);

}  // namespace zub
