/*
 * Reads the lines of one rules file into globs with flags, kept in file order, and searches them
 * from the end so that a later line overrules an earlier one. Malformed patterns are dropped.
 */
#include "workspace/search/ignore_rules.h"

#include <algorithm>

#include "base/text.h"

namespace zub {
namespace {

/// A blank that a backslash escapes stays.
std::string_view without_trailing_blanks(std::string_view line) {
  size_t kept = 0;
  for (size_t index = 0; index < line.size(); ++index) {
    if (line[index] == ' ') continue;
    if (line[index] == '\\') ++index;
    kept = index + 1;
  }
  return line.substr(0, kept);
}

}  // namespace

IgnoreRules::IgnoreRules(std::string_view text) {
  remove_prefix(text, byte_order_mark);
  for (const std::string_view line : split_lines(text)) add_rule(without_trailing_blanks(line));
}

void IgnoreRules::add_rule(std::string_view line) {
  if (line.empty() || line.starts_with('#')) return;

  const bool is_negated = remove_prefix(line, "!");
  const bool is_for_folders = remove_suffix(line, "/");
  // Must come after the final slash is gone and before the leading one is: "a/" matches at any
  // depth, "/a" only in the rules' own folder.
  const bool is_anchored = contains(line, "/");
  remove_prefix(line, "/");

  if (auto glob = Glob::parse(line)) {
    rules_.push_back({std::move(*glob), is_negated, is_for_folders, is_anchored});
  }
}

std::optional<bool> IgnoreRules::ignores(std::span<const std::string_view> names,
                                         bool is_folder) const {
  const auto last_match = std::find_if(rules_.rbegin(), rules_.rend(), [&](const Rule& rule) {
    if (rule.is_for_folders && !is_folder) return false;
    return rule.glob.matches(rule.is_anchored ? names : names.last(1));
  });

  if (last_match == rules_.rend()) return std::nullopt;
  return !last_match->is_negated;
}

}  // namespace zub
