#pragma once

#include <functional>
#include <string>

#include "account/account_state.h"
#include "account/pending_login.h"
#include "platform/opener.h"
#include "secrets/secret_store.h"

namespace zub {

struct Browser {
  std::function<Result<>(const std::string& url)> open = platform::open_with_desktop;
};

/// Signs in on the site's own page (RFC 7636, method S256). The site sends the browser back to a
/// loopback port with a code that is worthless without a proof key that stays in this call.
/// Blocks until the user has finished, or the sign-in is cancelled, replaced or out of time.
Result<> account_login_browser(SecretStore& store, const AccountState& account,
                               PendingBrowserLogin& pending, const Browser& browser);

void account_login_cancel(PendingBrowserLogin& pending);

}  // namespace zub
