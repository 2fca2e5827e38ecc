#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// IP addresses as the URL Standard reads and writes them.
namespace zub {

using Ipv4Address = uint32_t;
using Ipv6Address = std::array<uint16_t, 8>;

/// Whether a host in lower case is meant as an IPv4 address, be it a valid one or not.
bool ends_in_number(std::string_view host);

/// Takes every spelling: one to four parts, each decimal, octal ("0177") or hexadecimal ("0x7f").
std::optional<Ipv4Address> parse_ipv4(std::string_view text);

/// `text` has no brackets.
std::optional<Ipv6Address> parse_ipv6(std::string_view text);

std::string ipv4_text(Ipv4Address address);

/// The shortest form, without brackets.
std::string ipv6_text(const Ipv6Address& address);

}  // namespace zub
