#include "base/json.h"

#include <algorithm>
#include <vector>

#include <unicode/utf16.h>

#include "base/utf8.h"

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

constexpr std::string_view unit_escape = "\\u";
constexpr size_t unit_escape_size = 6;

/// The code unit of a `\uXXXX` at the start of `text`, if there is one.
std::optional<char16_t> unit_escaped(std::string_view text) {
  if (text.size() < unit_escape_size || !text.starts_with(unit_escape)) return std::nullopt;

  char16_t unit = 0;
  for (const char digit : text.substr(unit_escape.size(), 4)) {
    const int value = digit >= '0' && digit <= '9'   ? digit - '0'
                      : digit >= 'a' && digit <= 'f' ? digit - 'a' + 10
                      : digit >= 'A' && digit <= 'F' ? digit - 'A' + 10
                                                     : -1;
    if (value < 0) return std::nullopt;
    unit = static_cast<char16_t>(unit * 16 + value);
  }
  return unit;
}

/// A lone high half that ends a string, or a low half that begins it. Strings are numbered from 0
/// in the order of the text, keys included.
struct EdgeHalf {
  size_t string_number;
  char16_t unit;
};

/// What the parser must be spared, or told, before it sees a text.
struct Survey {
  /// Where the brackets first nest too deeply, if they do.
  std::optional<size_t> excess_depth;
  /// The text with each lone half written as U+FFFD, when it has one.
  std::optional<std::string> mended;
  std::vector<EdgeHalf> edge_halves;
};

// The parser refuses a text with a lone half, which a sender that cuts its strings by UTF-16 units
// writes, so a half is written as U+FFFD first: an escape of the same length, which keeps every
// offset in an error.
Survey survey(std::string_view text) {
  Survey found;
  const auto mend = [&](size_t offset) {
    if (!found.mended) found.mended.emplace(text);
    found.mended->replace(offset, unit_escape_size, "\\uFFFD");
  };

  size_t depth = 0;
  size_t strings = 0;
  size_t string_start = 0;
  bool in_string = false;
  for (size_t i = 0; i < text.size(); ++i) {
    const char byte = text[i];
    if (in_string) {
      if (byte == '"') in_string = false;
      if (byte != '\\') continue;

      const auto unit = unit_escaped(text.substr(i));
      if (!unit || !U16_IS_SURROGATE(*unit)) {
        ++i;
        continue;
      }
      const size_t next = i + unit_escape_size;
      const auto partner = unit_escaped(text.substr(next));
      const bool is_high = U16_IS_LEAD(*unit);
      if (is_high && partner && U16_IS_TRAIL(*partner)) {
        i = next + unit_escape_size - 1;
        continue;
      }

      mend(i);
      const bool is_at_edge = is_high ? next < text.size() && text[next] == '"' : i == string_start;
      if (is_at_edge) found.edge_halves.push_back({strings - 1, *unit});
      i = next - 1;
    } else if (byte == '"') {
      in_string = true;
      string_start = i + 1;
      ++strings;
    } else if (byte == '[' || byte == '{') {
      if (++depth > max_json_depth) {
        found.excess_depth = i;
        return found;
      }
    } else if ((byte == ']' || byte == '}') && depth > 0) {
      --depth;
    }
  }
  return found;
}

/// Puts each edge half back in place of the U+FFFD that stood in for it.
Json parse_keeping_edge_halves(std::string_view text, const std::vector<EdgeHalf>& halves) {
  size_t strings = 0;
  auto half = halves.begin();
  const auto restore = [&](int, Json::parse_event_t event, Json& parsed) {
    const bool is_key = event == Json::parse_event_t::key;
    if (!is_key && !(event == Json::parse_event_t::value && parsed.is_string())) return true;

    for (; half != halves.end() && half->string_number == strings; ++half) {
      // A key keeps its U+FFFD: it is a name, and no piece of a text.
      if (is_key) continue;
      auto& string = parsed.get_ref<std::string&>();
      const size_t offset = U16_IS_LEAD(half->unit) ? string.size() - utf8_half_size : 0;
      string.replace(offset, utf8_half_size, utf8_half(half->unit));
    }
    ++strings;
    return true;
  };
  return Json::parse(text, restore);
}

}  // namespace

Result<Json> parse_json(std::string_view text, LoneHalves lone_halves) {
  const Survey found = survey(text);
  if (found.excess_depth) return fail_at("recursion limit exceeded", text, *found.excess_depth);
  // The parser would take a NUL for the end and pass over what follows.
  if (const size_t offset = text.find('\0'); offset != std::string_view::npos) {
    return fail_at("invalid JSON", text, offset);
  }

  const std::string_view parsed = found.mended ? *found.mended : text;
  try {
    if (lone_halves == LoneHalves::keep_at_edges && !found.edge_halves.empty()) {
      return parse_keeping_edge_halves(parsed, found.edge_halves);
    }
    return Json::parse(parsed);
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
