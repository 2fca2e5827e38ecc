#include "base/json.h"

#include <algorithm>

namespace zub {
namespace {

const Json& null_value() {
  static const Json null;
  return null;
}

Failure fail_at(std::string_view reason, std::string_view text, size_t offset) {
  const std::string_view before = text.substr(0, offset);
  const auto line = std::count(before.begin(), before.end(), '\n') + 1;
  const size_t line_start = before.rfind('\n') + 1;
  return fail("{} at line {} column {}", reason, line, before.size() - line_start + 1);
}

/// Where the brackets first nest too deeply, if they do.
std::optional<size_t> find_excess_depth(std::string_view text) {
  size_t depth = 0;
  bool in_string = false;
  for (size_t i = 0; i < text.size(); ++i) {
    const char byte = text[i];
    if (in_string) {
      if (byte == '\\') ++i;
      in_string = byte != '"';
    } else if (byte == '"') {
      in_string = true;
    } else if (byte == '[' || byte == '{') {
      if (++depth > max_json_depth) return i;
    } else if ((byte == ']' || byte == '}') && depth > 0) {
      --depth;
    }
  }
  return std::nullopt;
}

}  // namespace

Result<Json> parse_json(std::string_view text) {
  if (const auto offset = find_excess_depth(text)) {
    return fail_at("recursion limit exceeded", text, *offset);
  }
  // The parser would take a NUL for the end and pass over what follows.
  if (const size_t offset = text.find('\0'); offset != std::string_view::npos) {
    return fail_at("invalid JSON", text, offset);
  }

  try {
    return Json::parse(text);
  } catch (const Json::parse_error& error) {
    return fail_at("invalid JSON", text, error.byte - 1);
  } catch (const Json::out_of_range&) {
    return fail("invalid JSON: number out of range");
  }
}

std::string to_json_text(const Json& value, int indent) {
  return value.dump(indent, ' ', false, Json::error_handler_t::replace);
}

std::string to_json_text(const OrderedJson& value, int indent) {
  return value.dump(indent, ' ', false, Json::error_handler_t::replace);
}

const Json& member(const Json& value, std::string_view name) {
  const auto found = value.find(name);
  return found == value.end() ? null_value() : *found;
}

const Json& element(const Json& value, size_t index) {
  return value.is_array() && index < value.size() ? value[index] : null_value();
}

std::optional<std::string_view> text_member(const Json& value, std::string_view name) {
  const Json& found = member(value, name);
  if (!found.is_string()) return std::nullopt;
  return found.get_ref<const std::string&>();
}

std::optional<int64_t> integer_member(const Json& value, std::string_view name) {
  const Json& found = member(value, name);
  if (!found.is_number_integer()) return std::nullopt;
  if (found.is_number_unsigned() && !std::in_range<int64_t>(found.get<uint64_t>())) {
    return std::nullopt;
  }
  return found.get<int64_t>();
}

std::span<const Json> array_member(const Json& value, std::string_view name) {
  const Json& found = member(value, name);
  if (!found.is_array()) return {};
  return found.get_ref<const Json::array_t&>();
}

}  // namespace zub
