#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "workspace/search/glob.h"

namespace zub {

/// The rules of one file in the format of .gitignore.
class IgnoreRules {
 public:
  explicit IgnoreRules(std::string_view text);

  bool empty() const { return rules_.empty(); }

  /// What the last rule that matches says, or nothing when none does. `names` lead from the folder
  /// that the rules belong to down to the entry, and must not be empty.
  std::optional<bool> ignores(std::span<const std::string_view> names, bool is_folder) const;

 private:
  struct Rule {
    Glob glob;
    bool is_negated;
    bool is_for_folders;
    /// Matched against the whole path, not only against the last name.
    bool is_anchored;
  };

  void add_rule(std::string_view line);

  std::vector<Rule> rules_;
};

}  // namespace zub
