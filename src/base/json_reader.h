#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/json.h"
#include "base/result.h"

namespace zub {

/// "invalid type: {what was found}, expected {expected}"
Failure invalid_type(const Json& found, std::string_view expected);
Failure invalid_value(const Json& found, std::string_view expected);

/// A record reads itself with a `static Result<Record> read(const Json&)`.
template <class T>
struct JsonReader {
  static Result<T> read(const Json& value) { return T::read(value); }
};

/// Reads `value` as exactly a `T`: nothing is converted, rounded or cut to fit.
template <class T>
Result<T> read_json(const Json& value) {
  return JsonReader<T>::read(value);
}

template <>
Result<Json> JsonReader<Json>::read(const Json& value);
template <>
Result<std::string> JsonReader<std::string>::read(const Json& value);
template <>
Result<double> JsonReader<double>::read(const Json& value);
template <>
Result<bool> JsonReader<bool>::read(const Json& value);

template <std::integral T>
requires(!std::same_as<T, bool>) struct JsonReader<T> {
  static Result<T> read(const Json& value) {
    const auto expected = fmt::format("{}{}", std::is_signed_v<T> ? 'i' : 'u', sizeof(T) * 8);
    if (!value.is_number_integer()) return invalid_type(value, expected);

    const bool fits = value.is_number_unsigned() ? std::in_range<T>(value.get<uint64_t>())
                                                 : std::in_range<T>(value.get<int64_t>());
    if (!fits) return invalid_value(value, expected);
    return value.get<T>();
  }
};

template <class T>
struct JsonReader<std::optional<T>> {
  static Result<std::optional<T>> read(const Json& value) {
    if (value.is_null()) return std::optional<T>();
    auto present = read_json<T>(value);
    if (!present) return fail(present.error());
    return std::optional<T>(std::move(*present));
  }
};

template <class T>
struct JsonReader<std::vector<T>> {
  static Result<std::vector<T>> read(const Json& value) {
    if (!value.is_array()) return invalid_type(value, "a sequence");
    std::vector<T> items;
    for (const Json& each : value) {
      auto item = read_json<T>(each);
      if (!item) return fail(item.error());
      items.push_back(std::move(*item));
    }
    return items;
  }
};

template <class T>
struct JsonReader<std::map<std::string, T>> {
  static Result<std::map<std::string, T>> read(const Json& value) {
    if (!value.is_object()) return invalid_type(value, "a map");
    std::map<std::string, T> items;
    for (auto each = value.begin(); each != value.end(); ++each) {
      auto item = read_json<T>(each.value());
      if (!item) return fail(item.error());
      items.emplace(each.key(), std::move(*item));
    }
    return items;
  }
};

template <class T>
inline constexpr bool is_optional = false;
template <class T>
inline constexpr bool is_optional<std::optional<T>> = true;

/// One field of a record, bound to the variable that receives it.
struct Field {
  enum class Presence {
    required,
    /// May be missing from an object, but keeps its position in an array.
    optional,
    /// May be missing from an object and from the end of an array.
    defaulted,
  };

  std::string_view name;
  Presence presence;
  std::function<Result<>(const Json&)> read;
};

/// Required, unless `target` is a `std::optional`.
template <class T>
Field field(std::string_view name, T& target) {
  const auto read = [&target](const Json& value) -> Result<> {
    auto result = read_json<T>(value);
    if (!result) return fail(result.error());
    target = std::move(*result);
    return {};
  };
  return {name, is_optional<T> ? Field::Presence::optional : Field::Presence::required, read};
}

/// Leaves `target` as it is when the field is missing.
template <class T>
Field defaulted_field(std::string_view name, T& target) {
  return {name, Field::Presence::defaulted, field(name, target).read};
}

enum class UnknownFields { skip, refuse };

/// Reads a record from an object, or from an array of its fields in the order given here.
Result<> read_fields(const Json& value, std::string_view record_name, UnknownFields unknown,
                     std::initializer_list<Field> fields);

/// Like `read_fields`, and hands over `record`, to whose members the fields are bound.
template <class Record>
Result<Record> read_record(const Json& value, Record& record, std::string_view record_name,
                           UnknownFields unknown, std::initializer_list<Field> fields) {
  const auto read = read_fields(value, record_name, unknown, fields);
  if (!read) return fail(read.error());
  return std::move(record);
}

}  // namespace zub
