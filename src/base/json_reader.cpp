#include "base/json_reader.h"

#include <algorithm>

#include "base/utf8.h"

namespace zub {
namespace {

using Fields = std::initializer_list<Field>;

constexpr size_t max_quoted_chars = 200;

std::string describe(const Json& value) {
  if (value.is_null()) return "null";
  if (value.is_array()) return "sequence";
  if (value.is_object()) return "map";
  if (value.is_string()) {
    const Json start = take_chars(value.get_ref<const std::string&>(), max_quoted_chars);
    return "string " + to_json_text(start);
  }
  if (value.is_boolean()) return fmt::format("boolean `{}`", to_json_text(value));
  if (value.is_number_integer()) return fmt::format("integer `{}`", to_json_text(value));
  return fmt::format("floating point `{}`", to_json_text(value));
}

Failure unknown_field(std::string_view name, Fields fields) {
  std::string known;
  for (const Field& field : fields) {
    known += fmt::format("{}`{}`", known.empty() ? "" : ", ", field.name);
  }
  return fail("unknown field `{}`, expected one of {}", take_chars(name, max_quoted_chars), known);
}

Result<> read_members(const Json& object, UnknownFields unknown, Fields fields) {
  for (auto each = object.begin(); each != object.end(); ++each) {
    const auto* field = std::find_if(fields.begin(), fields.end(),
                                     [&](const Field& known) { return known.name == each.key(); });
    if (field != fields.end()) {
      if (auto read = field->read(each.value()); !read) return read;
    } else if (unknown == UnknownFields::refuse) {
      return unknown_field(each.key(), fields);
    }
  }

  for (const Field& field : fields) {
    if (field.presence == Field::Presence::required && !object.contains(field.name)) {
      return fail("missing field `{}`", field.name);
    }
  }
  return {};
}

Result<> read_positions(const Json& array, std::string_view record_name, Fields fields) {
  size_t position = 0;
  for (const Field& field : fields) {
    if (position < array.size()) {
      if (auto read = field.read(array[position]); !read) return read;
    } else if (field.presence != Field::Presence::defaulted) {
      return fail("invalid length {}, expected struct {} with {} elements", array.size(),
                  record_name, fields.size());
    }
    ++position;
  }

  if (array.size() > fields.size()) {
    return fail("invalid length {}, expected fewer elements in array", array.size());
  }
  return {};
}

}  // namespace

Failure invalid_type(const Json& found, std::string_view expected) {
  return fail("invalid type: {}, expected {}", describe(found), expected);
}

Failure invalid_value(const Json& found, std::string_view expected) {
  return fail("invalid value: {}, expected {}", describe(found), expected);
}

template <>
Result<Json> JsonReader<Json>::read(const Json& value) {
  return Result<Json>(tl::in_place, value);
}

template <>
Result<std::string> JsonReader<std::string>::read(const Json& value) {
  if (!value.is_string()) return invalid_type(value, "a string");
  return value.get<std::string>();
}

template <>
Result<double> JsonReader<double>::read(const Json& value) {
  if (!value.is_number()) return invalid_type(value, "f64");
  return value.get<double>();
}

template <>
Result<bool> JsonReader<bool>::read(const Json& value) {
  if (!value.is_boolean()) return invalid_type(value, "a boolean");
  return value.get<bool>();
}

Result<> read_fields(const Json& value, std::string_view record_name, UnknownFields unknown,
                     Fields fields) {
  if (value.is_object()) return read_members(value, unknown, fields);
  if (value.is_array()) return read_positions(value, record_name, fields);
  return invalid_type(value, fmt::format("struct {}", record_name));
}

}  // namespace zub
