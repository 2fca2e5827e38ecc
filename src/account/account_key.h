#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/path.h"
#include "base/result.h"
#include "secrets/secret_store.h"

// The account key lives in the keyring, and `account.json` in `dir` says at which address it was
// stored. It is sent to that origin alone: anywhere else, it is as if there were none.
namespace zub {

inline constexpr std::string_view account_key_prefix = "zub_";

/// Stores `key` as the key of the service at `base_url`. Nothing is stored when that cannot be
/// recorded too.
Result<> save_account_key(SecretStore& store, const Path& dir, std::string_view key,
                          std::string_view base_url);
Result<> delete_account_key(SecretStore& store);

/// The key, for a request to `url` only. Every request that carries the key takes it from here.
std::optional<std::string> account_key_for(SecretStore& store, const Path& dir,
                                           std::string_view url);

/// Whether a key is stored for the service's present address.
bool is_signed_in(SecretStore& store, const Path& dir);

/// Moves to another address of the service. The stored key stays with the one where it was stored.
Result<std::string> change_base_url(SecretStore& store, const Path& dir, std::string_view input);

/// "keyring" when a key is stored, for whichever address, else "none".
std::string account_key_storage(SecretStore& store);

/// What may be shown of a key when the site has not said so.
std::string default_key_prefix(std::string_view key);

}  // namespace zub
