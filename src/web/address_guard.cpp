/*
 * Turns a host into addresses that may be connected to, or refuses it. Local names are refused
 * before any lookup, literal addresses skip the lookup, and both kinds of address then pass the
 * same check.
 */
#include "web/address_guard.h"

#include <algorithm>

#include "net/ip_address.h"

namespace zub {
namespace {

using Addresses = std::vector<std::string>;

bool is_local_name(std::string_view host) {
  return host == "localhost" || host.ends_with(".localhost") || host.ends_with(".local") ||
         host.ends_with(".internal");
}

Result<Addresses> addresses_of(const AddressGuard& guard, const std::string& host) {
  // Removes the brackets of an IPv6 literal: "[::1]" has 5 characters, and the 3 from position 1
  // are "::1".
  if (host.starts_with('[')) return Addresses{host.substr(1, host.size() - 2)};
  if (ends_in_number(host)) return Addresses{host};
  return guard.resolve(host);
}

}  // namespace

Result<Addresses> checked_addresses(const AddressGuard& guard, const std::string& host) {
  if (is_local_name(host)) return fail("Локальные адреса загружать нельзя");

  auto addresses = addresses_of(guard, host);
  if (!addresses) return fail("DNS: {}", addresses.error());
  // Must come before the check below, since all_of is true for an empty list.
  if (addresses->empty()) return fail("DNS: адрес не найден");
  if (!std::all_of(addresses->begin(), addresses->end(), guard.is_allowed)) {
    return fail("Локальные и внутренние адреса загружать нельзя");
  }
  return addresses;
}

}  // namespace zub
