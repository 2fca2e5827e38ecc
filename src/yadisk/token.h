#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/result.h"

// The OAuth token is the connector's only state. It lives in the credential store and nowhere else.
namespace zub {

/// Opens the page that issues a token, which the user then pastes into the program.
Result<> yadisk_authorize(std::string_view client_id);

Result<std::string> yadisk_authorize_url(std::string_view client_id);

Result<> yadisk_set_token(std::string_view token);

/// Forgets the token here; the service is not told.
Result<> yadisk_logout();

Result<std::optional<std::string>> read_yadisk_token();

}  // namespace zub
