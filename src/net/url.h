#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "base/result.h"

namespace zub {

/// An http or https address by the WHATWG URL Standard. Every field is in its written form.
struct Url {
  std::string scheme;
  std::string username;
  std::string password;
  /// As `parse_host` gives it.
  std::string host;
  /// The scheme's default when the address names none.
  uint16_t port = 0;
  std::string path;
  std::optional<std::string> query;
  std::optional<std::string> fragment;

  /// Parsing this text gives the same address again.
  std::string text() const;

  /// Scheme, host and port; equal exactly for addresses of the same origin.
  std::string origin() const;

  /// Appends a form-encoded pair.
  void add_query_pair(std::string_view name, std::string_view value);
};

/// The error for an address whose scheme is neither http nor https.
inline constexpr std::string_view unsupported_scheme_text = "unsupported URL scheme";

Result<Url> parse_url(std::string_view text);

/// Reads `reference` as a browser reads a link on the page at `base`.
Result<Url> resolve_url(const Url& base, std::string_view reference);

/// False when either is no http(s) address.
bool is_same_origin(std::string_view address, std::string_view other);

std::string_view without_final_slashes(std::string_view address);

/// Puts `path`, which begins with a slash, under an address that the user has typed.
std::string join_url(std::string_view base_url, std::string_view path);

}  // namespace zub
