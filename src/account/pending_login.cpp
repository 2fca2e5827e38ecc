/*
 * Keeps one login slot under a lock, and withdraws a login on the site from a background thread,
 * so no caller waits for the network.
 */
#include "account/pending_login.h"

#include "account/site.h"
#include "base/tasks.h"
#include "net/url.h"

namespace zub {
namespace {

void cancel_browser_login(const BrowserLogin& login) {
  const auto request =
      with_json({"POST", join_url(login.base_url, "/api/ide-auth/cancel")},
                {{"state", login.state}, {"code_challenge", login.code_challenge}});
  ignore_failure(ask_site(request, login.cancel_limit));
}

void spawn_login_cancel(const BrowserLogin& login) {
  ignore_failure(start_thread([login] { cancel_browser_login(login); }));
}

}  // namespace

void PendingBrowserLogin::begin(BrowserLogin login) {
  // Replacing the whole slot also clears a cancellation meant for the login before.
  const Slot previous = std::exchange(*slot_.lock(), {std::move(login)});
  if (previous.login) spawn_login_cancel(*previous.login);
}

void PendingBrowserLogin::request_cancel() {
  slot_.lock()->is_cancel_requested = true;
}

bool PendingBrowserLogin::is_wanted(const std::string& state) const {
  const auto slot = slot_.lock();
  return slot->holds(state) && !slot->is_cancel_requested;
}

void PendingBrowserLogin::finish(const std::string& state, bool send_cancel) {
  Slot taken;
  // Taken out under the lock, which is released before the thread starts; a second finish() finds
  // nothing to withdraw.
  if (auto slot = slot_.lock(); slot->holds(state)) std::swap(taken, *slot);
  if (taken.login && send_cancel) spawn_login_cancel(*taken.login);
}

}  // namespace zub
