#include "web/public_address.h"

#include <algorithm>
#include <limits>

#include "net/ip_address.h"

namespace zub {
namespace {

/// The numbers that begin with the same `prefix_bits` as `first`.
template <class Number>
struct Block {
  Number first;
  int prefix_bits;

  bool holds(Number number) const {
    return (number ^ first) >> (std::numeric_limits<Number>::digits - prefix_bits) == 0;
  }
};

constexpr Ipv4Address ipv4(uint32_t first, uint32_t second = 0, uint32_t third = 0) {
  return first << 24 | second << 16 | third << 8;
}

constexpr auto closed_ipv4_blocks = std::to_array<Block<Ipv4Address>>({
    {ipv4(0), 8},              // this network
    {ipv4(10), 8},             // private
    {ipv4(100, 64), 10},       // shared by a carrier's customers
    {ipv4(127), 8},            // loopback
    {ipv4(169, 254), 16},      // link-local
    {ipv4(172, 16), 12},       // private
    {ipv4(192, 0, 2), 24},     // documentation
    {ipv4(192, 168), 16},      // private
    {ipv4(198, 18), 15},       // benchmarking
    {ipv4(198, 51, 100), 24},  // documentation
    {ipv4(203, 0, 113), 24},   // documentation
    {ipv4(224), 4},            // multicast
    {ipv4(240), 4},            // reserved, and broadcast
});

/// By the first group of the address.
constexpr auto closed_ipv6_blocks = std::to_array<Block<uint16_t>>({
    {0xfc00, 7},   // unique local
    {0xfe80, 10},  // link-local
    {0xff00, 8},   // multicast
});

constexpr Ipv6Address unspecified_ipv6{};
constexpr Ipv6Address loopback_ipv6{0, 0, 0, 0, 0, 0, 0, 1};
constexpr std::array<uint16_t, 6> mapped_ipv4_prefix{0, 0, 0, 0, 0, 0xffff};

template <class Blocks, class Number>
bool is_outside(const Blocks& blocks, Number number) {
  return std::none_of(blocks.begin(), blocks.end(),
                      [&](const auto& block) { return block.holds(number); });
}

bool is_public_ipv6(const Ipv6Address& address) {
  if (std::equal(mapped_ipv4_prefix.begin(), mapped_ipv4_prefix.end(), address.begin())) {
    return is_outside(closed_ipv4_blocks, Ipv4Address{address[6]} << 16 | address[7]);
  }
  if (address == unspecified_ipv6 || address == loopback_ipv6) return false;
  return is_outside(closed_ipv6_blocks, address.front());
}

}  // namespace

bool is_public_address(std::string_view address) {
  if (const auto parsed = parse_ipv6(address)) return is_public_ipv6(*parsed);
  const auto parsed = parse_ipv4(address);
  return parsed && is_outside(closed_ipv4_blocks, *parsed);
}

}  // namespace zub
