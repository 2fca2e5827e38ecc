/*
 * Manages an account's keys on the site under a session cookie. sign_in() trades email and
 * password for the cookie, which request() then attaches to every later call. The caller ends the
 * session with sign_out(). All these calls use the time limit given at sign-in, each for itself.
 */
#include "account/site_session.h"

#include "net/url.h"

namespace zub {
namespace {

constexpr std::string_view keys_path = "/api/account/keys";

/// Its name and value, without the attributes.
std::optional<std::string> find_session_cookie(const Headers& headers) {
  for (const std::string_view cookie : header_values(headers, "set-cookie")) {
    // The value goes back to the site in a `cookie` header, so one that is not header text is
    // passed over.
    if (cookie.starts_with("zub_session=") && is_header_text(cookie)) {
      // `zub_session=s; Secure` becomes `zub_session=s`. Without a semicolon, find() gives npos
      // and the whole text is kept.
      return std::string(cookie.substr(0, cookie.find(';')));
    }
  }
  return std::nullopt;
}

}  // namespace

Result<SiteSession> SiteSession::sign_in(const std::string& base_url, std::string_view email,
                                         std::string_view password, Duration request_limit) {
  const auto login = with_json({"POST", join_url(base_url, "/api/auth/login")},
                               {{"email", email}, {"password", password}});
  const auto answer = ask_site(login, request_limit);
  if (!answer) return fail(answer.error());
  if (!answer->is_success()) {
    return fail("вход не выполнен: {}", text_member(answer->body, "error").value_or(""));
  }

  const auto cookie = find_session_cookie(answer->headers);
  if (!cookie) {
    return fail(
        "вход не выполнен: сервер не выдал сессию (для http нужен INSECURE_COOKIES=1 на сервере)");
  }
  return SiteSession(base_url, *cookie, request_limit);
}

SiteSession::SiteSession(std::string base_url, std::string cookie, Duration request_limit)
    : base_url_(std::move(base_url)), cookie_(std::move(cookie)), request_limit_(request_limit) {}

HttpRequest SiteSession::request(std::string method, std::string_view path) const {
  return {std::move(method), join_url(base_url_, path), {{"cookie", cookie_}}};
}

Result<SiteAnswer> SiteSession::create_key(const std::string& name) const {
  return ask_site(with_json(request("POST", keys_path), {{"name", name}}), request_limit_);
}

Result<SiteAnswer> SiteSession::list_keys() const {
  return ask_site(request("GET", keys_path), request_limit_);
}

std::vector<Json> find_valid_keys(const Json& listing, std::string_view name,
                                  std::string_view value) {
  std::vector<Json> found;
  for (const Json& key : array_member(listing, "keys")) {
    // A key with `revoked_at` set is left out, and so is one whose member called `name` is missing
    // or not a text, since an empty optional never equals `value`.
    if (member(key, "revoked_at").is_null() && text_member(key, name) == value) {
      found.push_back(key);
    }
  }
  return found;
}

bool SiteSession::delete_key(int64_t id) const {
  // No answer and an error status both give false; revoke_unsaved_key() then warns that the key
  // may remain.
  const auto answer =
      ask_site(request("DELETE", fmt::format("{}?id={}", keys_path, id)), request_limit_);
  return answer && answer->is_success();
}

void SiteSession::sign_out() const {
  ignore_failure(ask_site(request("POST", "/api/auth/logout"), request_limit_));
}

}  // namespace zub
