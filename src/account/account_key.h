#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/result.h"
#include "secrets/secret_store.h"

namespace zub {

inline constexpr std::string_view account_key_prefix = "zub_";

Result<> save_account_key(SecretStore& store, std::string_view key);
Result<> delete_account_key(SecretStore& store);

/// A store that cannot be read holds no key.
std::optional<std::string> read_account_key(SecretStore& store);

/// "keyring" when a key is stored, else "none".
std::string account_key_storage(SecretStore& store);

/// What may be shown of a key when the site has not said so.
std::string default_key_prefix(std::string_view key);

}  // namespace zub
