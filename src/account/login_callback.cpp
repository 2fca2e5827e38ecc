/*
 * Turns the raw request text into a verdict and the page that the browser will show.
 * callback_query() picks out the query if the request is a GET for the callback path, and
 * read_login_callback() then chooses between declined(), forged() and granted(). Details taken
 * from the request go only into the `code` failure, never into the unescaped page.
 */
#include "account/login_callback.h"

#include "base/crypto.h"
#include "base/text.h"
#include "base/utf8.h"
#include "net/url.h"
#include "net/url_encoding.h"

namespace zub {
namespace {

constexpr size_t max_detail_chars = 100;

/// `message` is not escaped, so nothing of the request may go into it.
std::string callback_page_response(bool ok, std::string_view message) {
  const std::string body = fmt::format(
      R"(<!doctype html><meta charset="utf-8"><title>Zub Zido</title>)"
      R"(<body style="font-family:sans-serif;background:#0b0b0c;color:#eee;display:flex;)"
      R"(align-items:center;justify-content:center;height:100vh;margin:0">)"
      R"(<div style="text-align:center"><h2>{}</h2><p style="color:#999">{}</p></div></body>)",
      ok ? "Вход выполнен" : "Вход не выполнен", message);

  // body.size() counts bytes, as content-length requires; the Cyrillic letters take two each in
  // UTF-8.
  return fmt::format(
      "HTTP/1.1 {}\r\n"
      "content-type: text/html; charset=utf-8\r\n"
      "content-length: {}\r\n"
      "cache-control: no-store\r\n"
      "connection: close\r\n\r\n{}",
      ok ? "200 OK" : "400 Bad Request", body.size(), body);
}

std::optional<std::string> callback_query(std::string_view request) {
  const std::string line = collapse_white_space(to_valid_utf8(split(request, '\n').front()));
  const auto words = split(line, ' ');
  if (words.size() < 2 || words[0] != "GET") return std::nullopt;

  // The request line gives only a path and query, so an origin is put in front to make an address
  // that parses. For `/cb?code=c`, the path is `/cb` and the query `code=c`.
  const auto url = parse_url(fmt::format("http://127.0.0.1{}", words[1]));
  if (!url || url->path != callback_path) return std::nullopt;
  // A bare `/cb` still counts as a callback: its empty query ends in declined() for want of a
  // code.
  return url->query.value_or("");
}

LoginCallback declined(std::string_view detail) {
  return {
      .code = fail("Вход отклонён: {}", take_chars(detail, max_detail_chars)),
      .is_settled = true,
      .reply = callback_page_response(false, "Вернитесь в Zub Zido и попробуйте ещё раз."),
  };
}

// `is_settled` stays false, so the listener does not remove the login from its
// PendingBrowserLogin.
LoginCallback forged() {
  return {
      .code = fail("Ответ сайта не прошёл проверку (state). Попробуйте ещё раз."),
      .reply = callback_page_response(false,
                                      "Ответ не прошёл проверку. Начните вход заново из Zub Zido."),
  };
}

LoginCallback granted(const std::string& code) {
  return {
      .code = code,
      .is_settled = true,
      .reply = callback_page_response(true, "Можно закрыть вкладку и вернуться в Zub Zido."),
  };
}

}  // namespace

std::optional<LoginCallback> read_login_callback(std::string_view request,
                                                 std::string_view expected_state) {
  const auto query = callback_query(request);
  if (!query) return std::nullopt;
  if (const auto error = query_value(*query, "error")) return declined(*error);

  const std::string code = query_value(*query, "code").value_or("");
  const std::string state = query_value(*query, "state").value_or("");
  if (code.empty() || state.empty()) return declined("нет кода в ответе");
  return secrets_equal(state, expected_state) ? granted(code) : forged();
}

}  // namespace zub
