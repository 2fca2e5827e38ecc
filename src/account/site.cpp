/*
 * Sends requests to the site and turns the ways they can fail into messages for the user.
 * ask_site() hands back an answer whatever its status, for the caller to judge;
 * verify_account_key() judges the answer itself and accepts only a success from the origin it
 * asked.
 */
#include "account/site.h"

#include "base/ascii.h"
#include "base/text.h"
#include "net/http_status.h"
#include "net/url.h"

namespace zub {
namespace {

std::string network_error_text(const HttpError& error) {
  switch (error.kind) {
    case HttpError::Kind::timeout:
      return "сервер Zub не ответил вовремя";
    case HttpError::Kind::connect:
      return "не удалось подключиться к серверу Zub — проверьте интернет и адрес сайта";
    default:
      return "ошибка сети при обращении к серверу Zub";
  }
}

}  // namespace

Result<SiteAnswer> ask_site(const HttpRequest& request, Duration limit) {
  auto response = send_request(request, {.total_limit = limit});
  if (!response) return fail(network_error_text(response.error()));

  // A body that is not JSON is no failure here: callers still get the status and headers.
  return SiteAnswer{response->status(), response->headers(),
                    response->read_json().value_or(Json(Json::value_t::discarded))};
}

Result<> verify_account_key(std::string_view base_url, std::string_view key,
                            const AccountLimits& limits) {
  const HttpRequest request{"GET", join_url(base_url, "/api/v1/me/entitlements"), {bearer(key)}};
  const auto response = send_request(request, {.total_limit = limits.request});
  if (!response) return fail(network_error_text(response.error()));

  // The key is not sent to another origin, so whatever answers there has not seen it: a sign-in
  // portal in front of the service would otherwise accept any key.
  if (!is_same_origin(response->url(), request.url)) {
    return fail(
        "аккаунт Zub: не удалось проверить ключ — сервер перенаправил запрос на другой адрес");
  }

  if (response->is_success()) return {};
  if (response->status() == http_status::unauthorized) {
    return fail("аккаунт Zub: ключ отклонён (401), войдите заново");
  }
  return fail("аккаунт Zub: не удалось проверить ключ (ошибка {})", response->status());
}

std::optional<int64_t> read_key_id(const Json& answer) {
  auto text = text_member(answer, "id");
  // A text id is parsed below; one that is missing or not a text is tried as a number.
  if (!text) return integer_member(answer, "id");

  // `+42` becomes `42`. For `+-5` the plus is kept, because dropping it would leave `-5`, a
  // negative id.
  if (!text->starts_with("+-")) remove_prefix(*text, "+");
  return parse_integer<int64_t>(*text);
}

}  // namespace zub
