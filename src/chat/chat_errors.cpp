/*
 * Chooses the text shown to the user when a chat request fails, whether by HTTP status, in the
 * network or through an error inside a good answer. Known cases get fixed sentences, and the rest
 * show a bounded piece of what the server or the network layer reported.
 */
#include "chat/chat_errors.h"

#include "base/utf8.h"
#include "net/http_status.h"

namespace zub {
namespace {

constexpr size_t max_shown_chars = 300;
constexpr size_t max_char_bytes = 4;

}  // namespace

std::string chat_http_error_text(HttpResponse& refusal) {
  const int status = refusal.status();
  if (status == http_status::unauthorized || status == http_status::forbidden) {
    return "Вход в аккаунт Zub истёк или ключ отклонён. Войдите заново в «Настройки → Подписка».";
  }
  if (status == http_status::not_found) return "Сервер Zub ещё обновляется. Попробуйте чуть позже.";

  // 300 characters of at most 4 bytes each fit in 1200 bytes. If the body cannot be read, the
  // status is shown with nothing after it.
  const std::string body = refusal.read_body(max_shown_chars * max_char_bytes).value_or("");
  return fmt::format("HTTP {}: {}", status, take_chars(to_valid_utf8(body), max_shown_chars));
}

std::string chat_network_error_text(const HttpError& error) {
  switch (error.kind) {
    case HttpError::Kind::timeout:
      return timed_out_text;
    case HttpError::Kind::connect:
      return "Не удалось подключиться к серверу Zub. Проверьте интернет и попробуйте ещё раз.";
    default:
      return "Сеть: " + error.text;
  }
}

std::optional<std::string> reported_error(const Json& answer) {
  if (!answer.contains("error")) return std::nullopt;

  const Json& error = member(answer, "error");
  const auto message = text_member(error, "message");
  // An error without a text `message` is shown as its JSON.
  return message ? std::string(*message) : to_json_text(error);
}

}  // namespace zub
