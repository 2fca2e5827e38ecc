#include "net/url_host.h"

#include <algorithm>
#include <memory>

#include <unicode/bytestream.h>
#include <unicode/idna.h>

#include "base/ascii.h"
#include "base/text.h"
#include "net/ip_address.h"

namespace zub {
namespace {

constexpr uint32_t idna_options =
    UIDNA_CHECK_BIDI | UIDNA_CHECK_CONTEXTJ | UIDNA_NONTRANSITIONAL_TO_ASCII;

/// ICU always applies these rules of DNS; the URL Standard does not.
constexpr uint32_t tolerated_idna_errors =
    UIDNA_ERROR_EMPTY_LABEL | UIDNA_ERROR_LABEL_TOO_LONG | UIDNA_ERROR_DOMAIN_NAME_TOO_LONG |
    UIDNA_ERROR_LEADING_HYPHEN | UIDNA_ERROR_TRAILING_HYPHEN | UIDNA_ERROR_HYPHEN_3_4;

std::optional<std::string> domain_to_ascii(std::string_view domain) {
  UErrorCode status = U_ZERO_ERROR;
  const std::unique_ptr<icu::IDNA> idna(icu::IDNA::createUTS46Instance(idna_options, status));
  if (U_FAILURE(status)) return std::nullopt;

  std::string ascii;
  icu::StringByteSink sink(&ascii);
  icu::IDNAInfo info;
  idna->nameToASCII_UTF8(domain, sink, info, status);

  const bool is_refused = U_FAILURE(status) || (info.getErrors() & ~tolerated_idna_errors) != 0;
  if (is_refused || ascii.empty()) return std::nullopt;
  return ascii;
}

bool is_forbidden_in_domain(char byte) {
  constexpr std::string_view forbidden = " #%/:<>?@[\\]^|";
  return !is_ascii_printable(byte) || forbidden.find(byte) != std::string_view::npos;
}

Result<std::string> parse_bracketed_host(std::string_view text) {
  const auto address = parse_ipv6(text.substr(1, text.size() - 2));
  if (!text.ends_with(']') || !address) return fail("invalid IPv6 address");
  return fmt::format("[{}]", ipv6_text(*address));
}

}  // namespace

Result<std::string> parse_host(std::string_view text) {
  if (text.empty()) return fail("empty host");
  if (text.starts_with('[')) return parse_bracketed_host(text);

  const auto domain = domain_to_ascii(percent_decode(text));
  if (!domain) return fail("invalid international domain name");
  if (std::any_of(domain->begin(), domain->end(), is_forbidden_in_domain)) {
    return fail("invalid domain character");
  }
  if (!ends_in_number(*domain)) return *domain;

  const auto address = parse_ipv4(*domain);
  if (!address) return fail("invalid IPv4 address");
  return ipv4_text(*address);
}

bool is_loopback_host(std::string_view host) {
  return host == "localhost" || host == "127.0.0.1" || host == "[::1]";
}

}  // namespace zub
