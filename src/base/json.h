#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "base/result.h"

/// An absent value is written as null.
template <class T>
struct nlohmann::adl_serializer<std::optional<T>> {
  template <class AnyJson>
  static void to_json(AnyJson& json, const std::optional<T>& value) {
    json = value ? AnyJson(*value) : AnyJson(nullptr);
  }
};

namespace zub {

/// Keeps an object's members sorted by name.
using Json = nlohmann::json;

/// Keeps them in the order written. A fixed record has a `to_json(OrderedJson&, const Record&)`.
using OrderedJson = nlohmann::ordered_json;

/// Copying and writing a value recurse, so nothing deeper than this is let in.
inline constexpr size_t max_json_depth = 128;

/// What becomes of half a UTF-16 surrogate pair that a `\u` escape gives alone, as a sender that
/// cuts a text by UTF-16 units writes it.
enum class LoneHalves {
  /// Each is U+FFFD.
  replace,
  /// A high half that ends a string or a low half that begins it is kept as `utf8_half`, for a
  /// `Utf16HalfJoiner` to join to the rest of its character in the next piece of the text. Any
  /// other half is U+FFFD, and so is one in a name.
  keep_at_edges,
};

/// The error gives a position and never quotes `text`, which may hold a secret.
Result<Json> parse_json(std::string_view text, LoneHalves lone_halves = LoneHalves::replace);

/// Compact unless `indent` is given. Invalid UTF-8 in a string becomes U+FFFD.
std::string to_json_text(const Json& value, int indent = -1);
std::string to_json_text(const OrderedJson& value, int indent = -1);

// These look into outside data of any shape, and never throw.

/// Null when `value` is no object or has no such member.
const Json& member(const Json& value, std::string_view name);

/// Null when `value` is no array or is too short.
const Json& element(const Json& value, size_t index);

/// Nothing when the member is missing or is not a string. The view points into `value`.
std::optional<std::string_view> text_member(const Json& value, std::string_view name);

/// Nothing when the member is missing, is not written as an integer or does not fit.
std::optional<int64_t> integer_member(const Json& value, std::string_view name);

/// Empty when the member is missing or is not an array.
std::span<const Json> array_member(const Json& value, std::string_view name);

}  // namespace zub
