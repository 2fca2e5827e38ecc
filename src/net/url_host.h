#pragma once

#include <string>
#include <string_view>

#include "base/result.h"

namespace zub {

/// The one spelling of a web address's host: a name in lower-case ASCII, an IPv4 address in dotted
/// decimal, or an IPv6 address in brackets.
Result<std::string> parse_host(std::string_view text);

/// Whether a parsed host is one of the usual three spellings of this computer.
bool is_loopback_host(std::string_view host);

}  // namespace zub
