#pragma once

#include <string_view>

#include "account/account_state.h"
#include "secrets/secret_store.h"

namespace zub {

/// Signs in to the site just long enough to create a key for this computer, and stores that key.
/// Neither the password nor the session outlives the call.
Result<> account_login_password(SecretStore& store, const AccountState& account,
                                std::string_view base_url, std::string_view email,
                                std::string_view password);

}  // namespace zub
