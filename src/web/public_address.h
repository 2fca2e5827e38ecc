#pragma once

#include <string_view>

namespace zub {

/// Whether an IP address, IPv6 without brackets, lies outside every private, local and reserved
/// block. A text that is no address is not public.
bool is_public_address(std::string_view address);

}  // namespace zub
