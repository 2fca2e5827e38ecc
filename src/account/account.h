#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "account/account_state.h"
#include "base/json.h"
#include "net/http_request.h"
#include "secrets/secret_store.h"

namespace zub {

struct AccountInfo {
  bool signedIn = false;
  std::optional<std::string> keyPrefix;
  std::string baseUrl;
};

void to_json(OrderedJson& json, const AccountInfo& info);

AccountInfo account_info(SecretStore& store, const AccountState& account);

/// The stored key is not sent to the new address unless it has the same origin.
Result<std::string> account_set_base(SecretStore& store, const AccountState& account,
                                     std::string_view base_url);

/// The address stays stored even when the key is then refused, and an earlier key is still not
/// sent there.
Result<> account_login_key(SecretStore& store, const AccountState& account,
                           std::string_view base_url, std::string_view key);

/// Signs out here whatever the site says, and revokes the key where it was stored. Gives a warning
/// when the key may still be valid there.
Result<std::optional<std::string>> account_logout(SecretStore& store, const AccountState& account);

/// The chat-completion request with the account key, ready for its body.
Result<HttpRequest> service_auth(SecretStore& store, const AccountState& account);

/// `path` under the service's address.
std::string service_url(const AccountState& account, std::string_view path);

}  // namespace zub
