/*
 * Signs the account in with a pasted key and out again, reports its state and prepares requests
 * that carry the key. The service's address is read from the account file on each call, and the
 * key comes from account_key_for, which yields it only for a URL of the origin where it was
 * stored. Signing in sets the address, checks the key there and then saves it. Signing out revokes
 * the key first and then deletes it with its records.
 */
#include "account/account.h"

#include "account/account_file.h"
#include "account/account_key.h"
#include "account/site.h"
#include "base/text.h"
#include "net/url.h"

namespace zub {
namespace {

/// Gives the reason when the site did not revoke the key.
Result<> revoke_key(const std::string& url, const std::string& key, Duration limit) {
  const HttpRequest request{"POST", url, {bearer(key)}};
  const auto response = send_request(request, {.total_limit = limit});
  if (!response) return fail("сервер Zub недоступен");
  // The key is not sent on to another origin, so what answers there has not revoked it.
  if (!is_same_origin(response->url(), url)) {
    return fail("сервер перенаправил запрос на другой адрес");
  }

  // A 401 means that the site no longer accepts the key, so nothing is left to revoke. A 404
  // proves nothing and becomes a warning.
  const bool is_invalid_already = response->status() == http_status::unauthorized;
  if (response->is_success() || is_invalid_already) return {};
  return fail("ошибка {}", response->status());
}

}  // namespace

void to_json(OrderedJson& json, const AccountInfo& info) {
  json = {{"signedIn", info.signedIn}, {"keyPrefix", info.keyPrefix}, {"baseUrl", info.baseUrl}};
}

AccountInfo account_info(SecretStore& store, const AccountState& account) {
  AccountInfo info{.baseUrl = read_base_url(account.dir)};
  const auto key = account_key_for(store, account.dir, info.baseUrl);
  // A key stored for another origin also ends here, so it shows as signed out with no prefix.
  if (!key) return info;

  const auto recorded = read_key_prefix(account.dir);
  info.signedIn = true;
  // The recorded prefix may be that of another key. For a key that begins zub_012345, a recorded
  // "zub_01" is shown, while "zub_of_another_key" gives way to the key's first ten characters.
  info.keyPrefix = recorded && key->starts_with(*recorded) ? *recorded : default_key_prefix(*key);
  return info;
}

Result<std::string> account_set_base(SecretStore& store, const AccountState& account,
                                     std::string_view base_url) {
  return change_base_url(store, account.dir, base_url);
}

Result<> account_login_key(SecretStore& store, const AccountState& account,
                           std::string_view base_url, std::string_view key) {
  const auto base = change_base_url(store, account.dir, base_url);
  if (!base) return fail(base.error());

  // Goes before the prefix check, which a leading space would fail. The trimmed key is also the
  // one verified and saved.
  key = trim(key);
  if (!key.starts_with(account_key_prefix)) {
    return fail("нужен ключ аккаунта Zub из личного кабинета ({}…)", account_key_prefix);
  }

  // Checked before it is saved, so a refused key leaves the earlier one in the store.
  if (auto verified = verify_account_key(*base, key, account.limits); !verified) return verified;
  return save_account_key(store, account.dir, key, *base);
}

Result<std::optional<std::string>> account_logout(SecretStore& store, const AccountState& account) {
  // Where the key was stored, which need not be where the service is now.
  const std::string revocation = join_url(read_key_base_url(account.dir), "/api/ide-auth/revoke");
  const auto key = account_key_for(store, account.dir, revocation);
  // Must come before the deletion, after which there is no key to send. Without a key no request
  // is made, and that counts as revoked.
  const Result<> revoked = key ? revoke_key(revocation, *key, account.limits.request) : Result<>();

  // Only this failure fails the sign-out. A failed revocation is kept for the warning below.
  if (auto deleted = delete_account_key(store); !deleted) return fail(deleted.error());
  write_account_key_info(account.dir, std::nullopt, std::nullopt);
  ignore_failure(write_key_base_url(account.dir, std::nullopt));

  if (revoked) return std::nullopt;
  return fmt::format("ключ не отозван на сайте ({}); удалите его в кабинете Zub", revoked.error());
}

Result<HttpRequest> service_auth(SecretStore& store, const AccountState& account) {
  std::string url = service_url(account, "/api/v1/chat/completions");
  // The lookup needs the full URL, so it comes before the move below.
  const auto key = account_key_for(store, account.dir, url);
  if (!key) return fail("Войдите в аккаунт Zub в «Настройки → Подписка»");
  return HttpRequest{"POST", std::move(url), {bearer(*key)}};
}

std::string service_url(const AccountState& account, std::string_view path) {
  return join_url(read_base_url(account.dir), path);
}

}  // namespace zub
