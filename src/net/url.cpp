/*
 * Parses http and https addresses, absolute or relative to a base, into a `Url` and writes them
 * out again. `parse` cleans the text, takes off scheme, fragment and query in that order, and
 * leaves the rest to `parse_location`, which follows a path from the base or reads a host of its
 * own. User, path, query and fragment are stored already encoded, so `text` only has to join them.
 */
#include "net/url.h"

#include <algorithm>

#include "base/ascii.h"
#include "base/text.h"
#include "base/utf8.h"
#include "net/url_encoding.h"
#include "net/url_host.h"

namespace zub {
namespace {

constexpr size_t none = std::string_view::npos;

// Each part escapes what would end it or blur its borders: "?" is plain data in a query but would
// cut a path short, and "@" or ":" would shift the borders of a user name.
constexpr std::string_view reserved_in_fragment = R"( "<>`)";
constexpr std::string_view reserved_in_query = R"( "#<>')";
constexpr std::string_view reserved_in_path = R"( "#<>?`{})";
constexpr std::string_view reserved_in_user = R"( "#<>?`{}/:;=@[\]^|)";

uint16_t default_port(std::string_view scheme) {
  return scheme == "https" ? 443 : 80;
}

/// Without the blanks and control characters at its ends, and the tabs and line breaks within.
std::string clean_input(std::string_view text) {
  // Unsigned, so that bytes from 0x80 up do not turn negative and pass for padding.
  const auto is_padding = [](unsigned char byte) { return byte <= ' '; };
  while (!text.empty() && is_padding(text.front())) text.remove_prefix(1);
  while (!text.empty() && is_padding(text.back())) text.remove_suffix(1);

  std::string cleaned = to_valid_utf8(text);
  std::erase_if(cleaned, [](char byte) { return byte == '\t' || byte == '\n' || byte == '\r'; });
  return cleaned;
}

/// Cuts `text` at the first `mark` from `start` on, and gives what followed the mark.
std::optional<std::string_view> cut_at(std::string_view& text, char mark, size_t start = 0) {
  // "a:b" leaves "a" and gives "b". A mark at the very end gives empty text, which differs from
  // nothing: "/x?" has an empty query, "/x" has none. Without a mark `text` stays as it was.
  const size_t position = text.find(mark, start);
  if (position == none) return std::nullopt;

  const std::string_view rest = text.substr(position + 1);
  text = text.substr(0, position);
  return rest;
}

/// Removes the scheme and its colon from `text`.
std::optional<std::string> take_scheme(std::string_view& text) {
  const auto is_scheme_byte = [](char byte) {
    return is_ascii_alphanumeric(byte) || byte == '+' || byte == '-' || byte == '.';
  };

  // Works on a copy, so `text` stays whole when there is no scheme: in "a/b:c" the slash rules one
  // out, and the colon is part of a path.
  std::string_view scheme = text;
  const auto rest = cut_at(scheme, ':');
  if (!rest || scheme.empty() || !is_ascii_letter(scheme.front())) return std::nullopt;
  if (!std::all_of(scheme.begin(), scheme.end(), is_scheme_byte)) return std::nullopt;

  text = *rest;
  return to_ascii_lower(scheme);
}

Result<Url> parse_authority(const std::string& scheme, std::string_view authority) {
  Url url{.scheme = scheme, .port = default_port(scheme), .path = "/"};

  // The last "@" counts, so "a@b@host" has the user "a@b", whose own "@" is then escaped.
  if (const size_t at = authority.rfind('@'); at != none) {
    std::string_view username = authority.substr(0, at);
    // Must come before the user name is encoded, because `cut_at` also shortens `username` to what
    // stands before the colon.
    url.password = percent_encode(cut_at(username, ':').value_or(""), reserved_in_user);
    url.username = percent_encode(username, reserved_in_user);
    authority.remove_prefix(at + 1);
  }

  // The colons inside an IPv6 host are no port mark, so the search starts at the closing bracket.
  // If that is missing no port is cut, and `parse_host` gets it all.
  const size_t past_ipv6 = authority.starts_with('[') ? authority.find(']') : 0;
  const std::string_view port_text = cut_at(authority, ':', past_ipv6).value_or("");

  auto host = parse_host(authority);
  if (!host) return fail(host.error());
  url.host = std::move(*host);
  // "host:" keeps the default port, just as "host" does.
  if (port_text.empty()) return url;

  const auto port = parse_integer<uint16_t>(port_text);
  if (!port) return fail("invalid port number");
  url.port = *port;
  return url;
}

/// Goes from the path `from` along `steps`, which may be absolute and may hold "." and "..".
std::string follow_path(std::string_view from, std::string_view steps) {
  std::string path;
  if (steps.starts_with('/')) {
    steps.remove_prefix(1);
  } else {
    // Drops the last segment: "c" from "/a/b" starts at "/a" and ends as "/a/c".
    path = from.substr(0, from.rfind('/'));
  }

  bool ends_in_folder = false;
  for (const std::string_view segment : split(steps, '/')) {
    // Decoded only for the comparison, so "%2e%2e" climbs like "..".
    const std::string decoded = percent_decode(segment);
    ends_in_folder = decoded == "." || decoded == "..";
    // At the root ".." does nothing. "/x/../file" goes from "/x" to empty to "/file".
    if (decoded == ".." && !path.empty()) path.erase(path.rfind('/'));
    if (!ends_in_folder) path += '/' + percent_encode(segment, reserved_in_path);
  }
  // "/a/b/.." names a folder and becomes "/a/". A path that ends in a slash needs no help, as its
  // empty last segment adds one.
  return ends_in_folder ? path + '/' : path;
}

/// Reads what stands between the scheme and the query. `base` is null or has the same scheme.
Result<Url> parse_location(const std::string& scheme, std::string location, const Url* base) {
  // The query and fragment are already cut off, so backslashes in them stay.
  std::replace(location.begin(), location.end(), '\\', '/');

  if (base != nullptr && !location.starts_with("//")) {
    Url url = *base;
    url.fragment.reset();
    // For a reference such as "?q" or "#f": the base's path stays, and its query too unless
    // `parse` sets a new one.
    if (location.empty()) return url;

    url.path = follow_path(base->path, location);
    url.query.reset();
    return url;
  }

  location.erase(0, location.find_first_not_of('/'));
  const size_t path_start = location.find('/');
  auto url = parse_authority(scheme, location.substr(0, path_start));
  if (url && path_start != none) url->path = follow_path("/", location.substr(path_start));
  return url;
}

Result<Url> parse(std::string_view text, const Url* base) {
  const std::string cleaned = clean_input(text);
  std::string_view rest = cleaned;

  const auto own_scheme = take_scheme(rest);
  if (!own_scheme && base == nullptr) return fail("relative URL without a base");
  const std::string scheme = own_scheme ? *own_scheme : base->scheme;
  if (scheme != "http" && scheme != "https") return fail(std::string(unsupported_scheme_text));
  // "http:page" is relative to an http base, but another scheme makes the base useless and the
  // reference has to name its own host.
  if (base != nullptr && base->scheme != scheme) base = nullptr;

  // The fragment goes first, because a "?" after "#" belongs to it: "a#b?c" has no query.
  const auto fragment = cut_at(rest, '#');
  const auto query = cut_at(rest, '?');
  auto url = parse_location(scheme, std::string(rest), base);
  if (url && query) url->query = percent_encode(*query, reserved_in_query);
  if (url && fragment) url->fragment = percent_encode(*fragment, reserved_in_fragment);
  return url;
}

std::string host_and_port(const Url& url) {
  return url.port == default_port(url.scheme) ? url.host : fmt::format("{}:{}", url.host, url.port);
}

}  // namespace

std::string Url::text() const {
  std::string user = password.empty() ? username : username + ':' + password;
  if (!user.empty()) user += '@';

  std::string whole = scheme + "://" + user + host_and_port(*this) + path;
  if (query) whole += '?' + *query;
  if (fragment) whole += '#' + *fragment;
  return whole;
}

// Without user and password, so addresses that differ only in those share an origin.
std::string Url::origin() const {
  return scheme + "://" + host_and_port(*this);
}

void Url::add_query_pair(std::string_view name, std::string_view value) {
  std::string pairs = query.value_or("");
  if (!pairs.empty()) pairs += '&';
  query = pairs + form_encode(name) + '=' + form_encode(value);
}

Result<Url> parse_url(std::string_view text) {
  return parse(text, nullptr);
}

Result<Url> resolve_url(const Url& base, std::string_view reference) {
  return parse(reference, &base);
}

bool is_same_origin(std::string_view address, std::string_view other) {
  const auto url = parse_url(address);
  const auto other_url = parse_url(other);
  // An address that cannot be parsed shares an origin with nothing, not even itself.
  return url && other_url && url->origin() == other_url->origin();
}

std::string_view without_final_slashes(std::string_view address) {
  while (remove_suffix(address, "/")) continue;
  return address;
}

std::string join_url(std::string_view base_url, std::string_view path) {
  return fmt::format("{}{}", without_final_slashes(base_url), path);
}

}  // namespace zub
