#include "account/account_key.h"

#include "base/utf8.h"

namespace zub {
namespace {

constexpr std::string_view account_key_name = "zub:account";
constexpr size_t shown_chars = 10;

}  // namespace

Result<> save_account_key(SecretStore& store, std::string_view key) {
  return store_secret(store, account_key_name, key);
}

Result<> delete_account_key(SecretStore& store) {
  return save_account_key(store, "");
}

std::optional<std::string> read_account_key(SecretStore& store) {
  auto key = store.backend->get(account_key_name).value_or(std::nullopt);
  if (key && key->empty()) return std::nullopt;
  return key;
}

std::string account_key_storage(SecretStore& store) {
  return read_account_key(store) ? "keyring" : "none";
}

std::string default_key_prefix(std::string_view key) {
  return std::string(take_chars(key, shown_chars));
}

}  // namespace zub
