/*
 * Reads IPv4 and IPv6 addresses in the spellings that URLs allow and writes them in one normal
 * form. Text is split into parts, each part is checked for range, and one bad part voids the
 * whole. The two families meet in `parse_pieces`, where an IPv6 address may end in a dotted IPv4
 * one. The "0x" prefix is matched in lower case only, so callers fold the text first.
 */
#include "net/ip_address.h"

#include <algorithm>
#include <span>
#include <vector>

#include <fmt/format.h>

#include "base/ascii.h"
#include "base/text.h"

namespace zub {
namespace {

constexpr size_t ipv4_bytes = 4;
constexpr size_t max_piece_digits = 4;

using Pieces = std::vector<uint16_t>;

std::string_view without_final_dot(std::string_view host) {
  remove_suffix(host, ".");
  return host;
}

// The prefix picks the base: "0x7f" and "0177" are both 127, and "08" fails because 8 is no octal
// digit. A bare "0x" counts as zero.
std::optional<uint32_t> parse_ipv4_number(std::string_view text) {
  if (text == "0x") return 0;
  if (text.starts_with("0x")) return parse_integer<uint32_t>(text.substr(2), 16);
  return parse_integer<uint32_t>(text, text.starts_with('0') ? 8 : 10);
}

/// The groups on one side of "::". Those that end the address may close with an IPv4 address.
std::optional<Pieces> parse_pieces(std::string_view text, bool ends_address) {
  Pieces pieces;
  // An empty side, such as the front of "::1", is no groups at all rather than one bad group.
  if (text.empty()) return pieces;

  const auto groups = split(text, ':');
  for (const std::string_view& group : groups) {
    // Comparing addresses finds the last group by its place, not its text, so the loop must go by
    // reference.
    if (ends_address && &group == &groups.back() && contains(group, ".")) {
      // Writing the address back and comparing rejects "1.2.772", which `parse_ipv4` takes for
      // 1.2.3.4.
      const auto address = parse_ipv4(group);
      // Only the plain spelling is allowed here.
      if (!address || ipv4_text(*address) != group) return std::nullopt;
      pieces.push_back(*address >> 16);
      pieces.push_back(*address & 0xFFFF);
      continue;
    }

    const auto piece = parse_integer<uint16_t>(group, 16);
    // The length counts too: "00001" is in range but one digit too long.
    if (!piece || group.size() > max_piece_digits) return std::nullopt;
    pieces.push_back(*piece);
  }
  return pieces;
}

/// The first of the longest runs.
std::span<const uint16_t> longest_zero_run(const Ipv6Address& address) {
  std::span<const uint16_t> longest;
  for (const auto* start = address.begin(); start != address.end(); ++start) {
    const auto* end = std::find_if(start, address.end(), [](uint16_t piece) { return piece != 0; });
    // Strictly longer, so the first of equal runs stays. The result points into `address`, which
    // `ipv6_text` relies on.
    if (end - start > std::ssize(longest)) longest = {start, end};
  }
  return longest;
}

}  // namespace

// The last label alone decides: "a.09" counts although it is no valid number, and "1.2.3.com" does
// not.
bool ends_in_number(std::string_view host) {
  const std::string_view last = split(without_final_dot(host), '.').back();
  if (last.starts_with("0x")) return last.find_first_not_of("0123456789abcdef", 2) == last.npos;
  return !last.empty() && std::all_of(last.begin(), last.end(), is_ascii_digit);
}

std::optional<Ipv4Address> parse_ipv4(std::string_view text) {
  const auto parts = split(without_final_dot(text), '.');
  // Also keeps `ipv4_bytes - index` below from reaching zero.
  if (parts.size() > ipv4_bytes) return std::nullopt;

  uint64_t address = 0;
  for (size_t index = 0; index < parts.size(); ++index) {
    // The last part fills all the bytes that are left.
    const bool is_last = index + 1 == parts.size();
    // "1.2.772" gives widths of 8, 8 and 16 bits, and 772 fills the last two bytes as 3 and 4. A
    // single part gets 32 bits, a shift that needs the 64-bit type.
    const size_t bits = 8 * (is_last ? ipv4_bytes - index : 1);

    const auto number = parse_ipv4_number(parts[index]);
    if (!number || uint64_t{*number} >> bits != 0) return std::nullopt;
    address = address << bits | *number;
  }
  return static_cast<Ipv4Address>(address);
}

std::optional<Ipv6Address> parse_ipv6(std::string_view text) {
  const size_t gap = text.find("::");
  const bool has_gap = gap != std::string_view::npos;
  // Without a gap `substr` takes the whole text, so the front holds all groups and may end in an
  // IPv4 address.
  const auto front = parse_pieces(text.substr(0, gap), !has_gap);
  const auto back = parse_pieces(has_gap ? text.substr(gap + 2) : "", true);
  if (!front || !back) return std::nullopt;

  Ipv6Address address{};
  const size_t given = front->size() + back->size();
  // "::" must stand for at least one group, so it cannot join eight given ones.
  const bool fits = has_gap ? given < address.size() : given == address.size();
  if (!fits) return std::nullopt;

  std::copy(front->begin(), front->end(), address.begin());
  // The back is set against the end, and the zeros between it and the front are those of the fresh
  // array.
  std::copy_backward(back->begin(), back->end(), address.end());
  return address;
}

std::string ipv4_text(Ipv4Address address) {
  return fmt::format("{}.{}.{}.{}", address >> 24, address >> 16 & 0xFF, address >> 8 & 0xFF,
                     address & 0xFF);
}

std::string ipv6_text(const Ipv6Address& address) {
  const auto zeros = longest_zero_run(address);
  // A lone zero group is written out. Leaving here also keeps the null pointer of an empty run out
  // of the joins below.
  if (zeros.size() < 2) return fmt::format("{:x}", fmt::join(address, ":"));

  // Either side may be empty: all zeros give "::", and a final 1 after seven zeros gives "::1".
  return fmt::format("{:x}::{:x}", fmt::join(address.begin(), zeros.data(), ":"),
                     fmt::join(zeros.data() + zeros.size(), address.end(), ":"));
}

}  // namespace zub
