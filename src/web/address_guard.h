#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "base/result.h"
#include "platform/resolver.h"
#include "web/public_address.h"

namespace zub {

/// Keeps a model, or a page that instructs it, from reaching the user's own machine and network.
/// Only tests replace its two parts.
struct AddressGuard {
  std::function<Result<std::vector<std::string>>(const std::string&)> resolve =
      platform::resolve_host;
  std::function<bool(std::string_view)> is_allowed = is_public_address;
};

/// The addresses of a parsed host: at least one, and all of them allowed. The caller must connect
/// to these, because a second lookup could answer differently.
Result<std::vector<std::string>> checked_addresses(const AddressGuard& guard,
                                                   const std::string& host);

}  // namespace zub
