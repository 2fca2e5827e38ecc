#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "account/account_state.h"
#include "net/http.h"
#include "net/http_status.h"

// What the sign-ins share in talking to the service's site.
namespace zub {

struct SiteAnswer {
  int status = 0;
  Headers headers;
  /// Discarded, which has no members, when the body is not JSON.
  Json body;

  bool is_success() const { return is_success_status(status); }
};

/// When no answer comes, fails with a text for the user that tells a time-out from no connection.
Result<SiteAnswer> ask_site(const HttpRequest& request, Duration limit);

/// Succeeds when the service accepts `key`.
Result<> verify_account_key(std::string_view base_url, std::string_view key,
                            const AccountLimits& limits);

/// The `id` of a newly issued key, which the site gives as a number or as a text.
std::optional<int64_t> read_key_id(const Json& answer);

}  // namespace zub
