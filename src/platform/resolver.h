#pragma once

#include <string>
#include <vector>

#include "base/result.h"

namespace zub::platform {

/// The IP addresses that the system finds for a host name, IPv6 without brackets. Waits for as long
/// as the system takes.
Result<std::vector<std::string>> resolve_host(const std::string& name);

}  // namespace zub::platform
