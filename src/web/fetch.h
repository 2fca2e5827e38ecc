#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "web/address_guard.h"
#include "web/browser_profile.h"

namespace zub {

struct FetchOptions {
  AddressGuard guard;
  /// For each request, so a redirect starts it anew.
  Duration time_limit = browser_time_limit;
};

/// The readable text of a public web page, cut to about `max_chars`. The guard sees the first
/// address and that of every redirect.
Result<std::string> fetch_url(std::string_view url, std::optional<uint64_t> max_chars,
                              const FetchOptions& options = {});

}  // namespace zub
