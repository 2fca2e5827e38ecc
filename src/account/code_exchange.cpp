/*
 * Trades a browser sign-in's code for an account key with one POST to the service. The answer is
 * judged in a fixed order: no answer, a refusing status, a body that is not JSON, and last a body
 * without a usable key. Each failure becomes a text for the user. Nothing is stored here: the key
 * goes back to the caller with its id and the prefix that may be shown.
 */
#include "account/code_exchange.h"

#include "account/account_key.h"
#include "account/site.h"
#include "base/utf8.h"
#include "net/url.h"

namespace zub {
namespace {

// Counts the "zub_" too: "zub_1234567" has 11 bytes and is refused.
constexpr size_t min_key_bytes = 12;
constexpr size_t max_prefix_chars = 16;
constexpr size_t max_reason_chars = 300;

std::string forbidden_text(const Json& body) {
  // The first text found wins. In {"error":{"message":"x"}} the error is not text itself, so its
  // message is used.
  for (const auto& reason :
       {text_member(body, "error"), text_member(member(body, "error"), "message"),
        text_member(body, "message")}) {
    if (reason) return std::string(take_chars(*reason, max_reason_chars));
  }
  return "Достигнут лимит ключей аккаунта. Удалите старый ключ в кабинете Zub.";
}

std::string refusal_text(const SiteAnswer& answer) {
  switch (answer.status) {
    case http_status::bad_request:
      return "Код входа недействителен или устарел. Попробуйте ещё раз.";
    case http_status::forbidden:
      return forbidden_text(answer.body);
    case http_status::not_found:
      return "Вход через браузер пока недоступен на сервере Zub. Используйте ключ из кабинета.";
    default:
      return fmt::format("Сервер Zub не выдал ключ (ошибка {})", answer.status);
  }
}

Result<IssuedKey> read_issued_key(const Json& answer) {
  // A missing key becomes an empty one, which the length check then refuses.
  const std::string key(text_member(answer, "key").value_or(""));
  if (key.size() < min_key_bytes || !key.starts_with(account_key_prefix)) {
    return fail("сайт не выдал ключ Zub");
  }

  IssuedKey issued{key, read_key_id(answer), default_key_prefix(key)};
  const std::string_view prefix = text_member(answer, "prefix").value_or("");
  // The site's prefix replaces the default only if the key really starts with it, and is cut to 16
  // characters.
  if (!prefix.empty() && key.starts_with(prefix)) {
    issued.prefix = take_chars(prefix, max_prefix_chars);
  }
  return issued;
}

}  // namespace

Result<IssuedKey> exchange_code(std::string_view base_url, std::string_view code,
                                std::string_view verifier, Duration limit) {
  const auto request = with_json({"POST", join_url(base_url, "/api/ide-auth/token")},
                                 {{"code", code}, {"code_verifier", verifier}});
  const auto answer = ask_site(request, limit);
  if (!answer) return fail("Не удалось подключиться к серверу Zub");
  // Comes before the JSON check, so that a refusal with a body of another kind is still explained
  // by its status.
  if (!answer->is_success()) return fail(refusal_text(*answer));
  if (answer->body.is_discarded()) return fail("Сервер Zub вернул некорректный ответ");
  return read_issued_key(answer->body);
}

}  // namespace zub
