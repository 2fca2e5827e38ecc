#include "account/account_key.h"

#include "account/account_file.h"
#include "base/utf8.h"
#include "net/url.h"

namespace zub {
namespace {

constexpr std::string_view account_key_name = "zub:account";
constexpr size_t shown_chars = 10;

/// A store that cannot be read holds no key.
std::optional<std::string> read_account_key(SecretStore& store) {
  auto key = store.backend->get(account_key_name).value_or(std::nullopt);
  if (key && key->empty()) return std::nullopt;
  return key;
}

bool may_hold_key(SecretStore& store) {
  const auto key = store.backend->get(account_key_name);
  return !key || (*key && !(*key)->empty());
}

}  // namespace

Result<> save_account_key(SecretStore& store, const Path& dir, std::string_view key,
                          std::string_view base_url) {
  if (auto saved = store_secret(store, account_key_name, key); !saved) return saved;

  // The key that was stored before has just been replaced, so this one must not inherit its
  // address.
  auto recorded = write_key_base_url(dir, std::string(base_url));
  if (!recorded) ignore_failure(delete_account_key(store));
  return recorded;
}

Result<> delete_account_key(SecretStore& store) {
  return store_secret(store, account_key_name, "");
}

std::optional<std::string> account_key_for(SecretStore& store, const Path& dir,
                                           std::string_view url) {
  if (!is_same_origin(url, read_key_base_url(dir))) return std::nullopt;
  return read_account_key(store);
}

bool is_signed_in(SecretStore& store, const Path& dir) {
  return account_key_for(store, dir, read_base_url(dir)).has_value();
}

Result<std::string> change_base_url(SecretStore& store, const Path& dir, std::string_view input) {
  // A key stored by an older version belongs to the address in the file, which is about to go.
  if (!has_key_base_url(dir) && may_hold_key(store)) {
    if (auto pinned = write_key_base_url(dir, read_base_url(dir)); !pinned) {
      return fail(pinned.error());
    }
  }
  return set_base_url(dir, input);
}

std::string account_key_storage(SecretStore& store) {
  return read_account_key(store) ? "keyring" : "none";
}

std::string default_key_prefix(std::string_view key) {
  return std::string(take_chars(key, shown_chars));
}

}  // namespace zub
