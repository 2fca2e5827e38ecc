#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zub {

/// Writes as "%XX" the bytes of `reserved` and all that are not printable ASCII.
std::string percent_encode(std::string_view text, std::string_view reserved);

/// Keeps only ASCII letters, digits and "-._~", so the result is safe anywhere in an address.
std::string percent_encode_component(std::string_view text);

/// As an HTML form does: a blank becomes "+".
std::string form_encode(std::string_view text);

/// The decoded value of the first pair called `name` in a form-encoded query, as valid UTF-8.
std::optional<std::string> query_value(std::string_view query, std::string_view name);

}  // namespace zub
