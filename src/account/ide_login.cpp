/*
 * Drives a browser sign-in from start to stored key. account_login_browser() makes the secrets,
 * obtain_code() opens the loopback port and then the browser, and run_callback_listener() serves
 * connections until one carries the callback. The code it gives is exchanged for a key, which is
 * verified and then saved. A newer sign-in or account_login_cancel() may change `pending`
 * meanwhile, and the listening loop notices by polling.
 */
#include "account/ide_login.h"

#include "account/account_file.h"
#include "account/account_key.h"
#include "account/code_exchange.h"
#include "account/login_callback.h"
#include "account/site.h"
#include "base/crypto.h"
#include "base/text.h"
#include "net/url.h"
#include "platform/loopback.h"

namespace zub {
namespace {

// Three bytes make four base64 characters, so 24 bytes give a `state` of 32 characters with no
// padding.
constexpr size_t state_bytes = 24;
constexpr size_t verifier_bytes = 32;

// The loop looks at `pending` between waits, so this bounds how late an idle listener notices a
// cancellation.
constexpr Duration accept_slice = 100ms;
constexpr Duration request_line_limit = 1500ms;
constexpr size_t max_request_line_bytes = 8192;

std::string pkce_challenge(std::string_view verifier) {
  return to_base64_url(sha256(verifier));
}

Result<std::string> browser_login_url(const BrowserLogin& login, uint16_t port) {
  auto url = parse_url(join_url(login.base_url, "/ide-login"));
  if (!url) return fail(url.error());

  url->add_query_pair("state", login.state);
  url->add_query_pair("redirect_uri", fmt::format("http://127.0.0.1:{}{}", port, callback_path));
  url->add_query_pair("code_challenge", login.code_challenge);
  url->add_query_pair("code_challenge_method", "S256");
  return url->text();
}

/// Browsers open connections in advance and may never use them, hence the short limit.
std::string receive_request_line(platform::Connection& connection) {
  const auto deadline = Clock::now() + request_line_limit;
  std::string bytes;
  while (!contains(bytes, "\r\n") && bytes.size() < max_request_line_bytes) {
    // Rounded up, so that a remainder shorter than one `Duration` unit does not turn into a zero
    // wait.
    const auto piece = connection.receive(std::chrono::ceil<Duration>(deadline - Clock::now()));
    if (!piece || piece->empty()) break;
    bytes += *piece;
  }
  return bytes;
}

std::optional<LoginCallback> serve(platform::Connection& connection, const std::string& state) {
  auto callback = read_login_callback(receive_request_line(connection), state);
  // The browser is answered before the code is exchanged, so a later failure reaches only the
  // caller of account_login_browser(). A reply that cannot be sent does not discard the code.
  ignore_failure(connection.send(callback ? callback->reply : not_found_reply));
  return callback;
}

/// Gives the one-time code. The port closes when this returns.
Result<std::string> run_callback_listener(std::unique_ptr<platform::Listener> listener,
                                          PendingBrowserLogin& pending, const std::string& state,
                                          Duration limit) {
  const auto deadline = Clock::now() + limit;
  while (pending.is_wanted(state) && Clock::now() <= deadline) {
    const auto connection = listener->accept(accept_slice);
    if (!connection) return fail(connection.error());

    const auto callback = *connection ? serve(**connection, state) : std::nullopt;
    if (!callback) continue;

    // A callback with the wrong `state` is not settled: its login stays in `pending`, and the next
    // begin() withdraws it on the site.
    if (callback->is_settled) pending.finish(state, /*send_cancel=*/false);
    return callback->code;
  }

  // Must be read before finish(), which empties the slot and would make a time-out look like a
  // cancellation. After a replacement, finish() finds another `state` and leaves the newer login
  // alone.
  const bool is_out_of_time = pending.is_wanted(state);
  pending.finish(state, /*send_cancel=*/true);
  // The page knows a cancelled sign-in by these very words.
  return fail(is_out_of_time ? "Время на вход истекло (5 минут). Попробуйте ещё раз."
                             : "Вход отменён");
}

Result<std::string> obtain_code(const Browser& browser, PendingBrowserLogin& pending,
                                const BrowserLogin& login, Duration limit) {
  auto listener = platform::listen_on_loopback();
  if (!listener) return fail("не удалось открыть локальный порт: {}", listener.error());

  const auto url = browser_login_url(login, (*listener)->port());
  if (!url) return fail(url.error());

  // Registered before the browser opens, because the listening loop runs only while `pending`
  // holds this `state`. The port had to come first, since the address names it.
  pending.begin(login);
  if (auto opened = browser.open(*url); !opened) {
    return fail("не удалось открыть браузер: {}", opened.error());
  }
  return run_callback_listener(std::move(*listener), pending, login.state, limit);
}

}  // namespace

Result<> account_login_browser(SecretStore& store, const AccountState& account,
                               PendingBrowserLogin& pending, const Browser& browser) {
  const AccountLimits& limits = account.limits;
  const std::string verifier = to_base64_url(random_bytes(verifier_bytes));
  const BrowserLogin login{
      .base_url = read_base_url(account.dir),
      .state = to_base64_url(random_bytes(state_bytes)),
      .code_challenge = pkce_challenge(verifier),
      .cancel_limit = limits.site_cancel,
  };

  const auto code = obtain_code(browser, pending, login, limits.browser);
  if (!code) return fail(code.error());

  const auto issued = exchange_code(login.base_url, *code, verifier, limits.code_exchange);
  if (!issued) return fail(issued.error());

  // Verified before it is saved, so a refused key never replaces the stored one.
  auto verified = verify_account_key(login.base_url, issued->key, limits);
  if (!verified) return verified;
  // At the address that issued it, even if the user has since moved to another.
  if (!save_account_key(store, account.dir, issued->key, login.base_url)) {
    return fail("Не удалось сохранить ключ в системном хранилище паролей");
  }

  write_account_key_info(account.dir, issued->id, issued->prefix);
  return {};
}

void account_login_cancel(PendingBrowserLogin& pending) {
  pending.request_cancel();
}

}  // namespace zub
