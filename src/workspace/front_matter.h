#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zub {

struct FrontMatter {
  /// Never empty.
  std::string name;
  std::string description;
};

/// Reads the one-line `name` and `description` between the two "---" that open a skill's file.
/// Nothing when there is no such block or it gives no name.
std::optional<FrontMatter> parse_front_matter(std::string_view text);

}  // namespace zub
