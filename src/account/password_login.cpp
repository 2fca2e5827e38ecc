#include "account/password_login.h"

#include "account/account_file.h"
#include "account/account_key.h"
#include "account/site_session.h"
#include "base/text.h"
#include "base/utf8.h"
#include "platform/environment.h"

namespace zub {
namespace {

/// Desktop sessions seldom export `HOSTNAME`, and each computer's key needs a name of its own.
std::string host_name_or_default() {
  for (const auto& name : {platform::environment_variable("HOSTNAME"), platform::host_name()}) {
    if (name && is_valid_utf8(*name)) return *name;
  }
  return "computer";
}

/// The listing counts whatever its status: a site at its limit may answer with an error and still
/// list the keys.
std::optional<int64_t> oldest_key_named(const SiteSession& session, const std::string& name) {
  const auto listed = session.list_keys();
  std::optional<int64_t> oldest;
  for (const Json& key : find_valid_keys(listed ? listed->body : Json(), "name", name)) {
    const auto id = integer_member(key, "id");
    if (id && (!oldest || *id < *oldest)) oldest = id;
  }
  return oldest;
}

/// An account may hold only so many keys. At that limit, this computer's oldest makes room.
Result<SiteAnswer> create_ide_key(const SiteSession& session) {
  const std::string name = fmt::format("Zub Zido ({})", host_name_or_default());
  auto created = session.create_key(name);
  if (!created || created->status != http_status::forbidden) return created;

  const auto oldest = oldest_key_named(session, name);
  if (!oldest) return created;

  session.delete_key(*oldest);
  return session.create_key(name);
}

std::optional<int64_t> key_id_for_prefix(const SiteSession& session, std::string_view prefix) {
  if (prefix.empty()) return std::nullopt;

  const auto listed = session.list_keys();
  if (!listed || !listed->is_success()) return std::nullopt;

  const auto keys = find_valid_keys(listed->body, "prefix", prefix);
  return keys.empty() ? std::nullopt : integer_member(keys.front(), "id");
}

/// A key that could not be stored is of no use to anybody, so it must not stay valid.
Failure revoke_unsaved_key(const SiteSession& session, const Json& created) {
  auto id = read_key_id(created);
  if (!id) id = key_id_for_prefix(session, text_member(created, "prefix").value_or(""));

  const std::string_view outcome =
      id && session.delete_key(*id)
          ? "Созданный ключ отозван."
          : "Отозвать созданный ключ не удалось — он может остаться в аккаунте; удалите его в "
            "личном кабинете на сайте Zub (раздел «API-ключи»).";
  return fail(
      "Не удалось сохранить ключ в хранилище системы (системное хранилище ключей недоступно). {} "
      "Запустите службу хранения паролей (например, gnome-keyring / Secret Service) и войдите "
      "снова.",
      outcome);
}

/// Gives the key once it is stored.
Result<std::string> keep_created_key(SecretStore& store, const AccountState& account,
                                     const SiteSession& session, const SiteAnswer& created) {
  if (!created.is_success()) {
    const std::string status = std::to_string(created.status);
    return fail("не удалось создать ключ IDE: {}",
                text_member(created.body, "error").value_or(status));
  }

  const std::string key(text_member(created.body, "key").value_or(""));
  if (key.empty()) return fail("сервер не вернул ключ IDE");
  if (!save_account_key(store, account.dir, key, session.base_url())) {
    return revoke_unsaved_key(session, created.body);
  }
  return key;
}

}  // namespace

Result<> account_login_password(SecretStore& store, const AccountState& account,
                                std::string_view base_url, std::string_view email,
                                std::string_view password) {
  const auto base = change_base_url(store, account.dir, base_url);
  if (!base) return fail(base.error());

  const auto session = SiteSession::sign_in(*base, trim(email), password, account.limits.request);
  if (!session) return fail(session.error());

  const auto created = create_ide_key(*session);
  if (!created) return fail(created.error());

  const auto key = keep_created_key(store, account, *session, *created);
  session->sign_out();
  if (!key) return fail(key.error());

  auto verified = verify_account_key(*base, *key, account.limits);
  if (!verified) ignore_failure(delete_account_key(store));
  return verified;
}

}  // namespace zub
