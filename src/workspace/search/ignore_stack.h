#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/path.h"
#include "platform/entries.h"
#include "workspace/search/ignore_rules.h"

namespace zub {

/// The ignore rules in force in one folder, kept up as a walk goes down and comes back.
///
/// A .ignore counts everywhere and outranks what git reads. Git's files count only inside their own
/// repository, the deepest first.
class IgnoreStack {
 public:
  /// Begins with the rules of the folders above `root`, which is canonical and not yet entered.
  explicit IgnoreStack(const Path& root);

  /// `folder` is the root at first, and after that a folder in the current one.
  void enter(const Path& folder, const std::vector<platform::Entry>& entries);
  void leave();

  /// For an entry of the current folder.
  bool ignores(std::string_view name, bool is_folder) const;

 private:
  struct Level {
    std::string name;
    bool is_in_repository = false;
    bool is_repository_top = false;
    std::vector<IgnoreRules> plain_rules;
    /// The strongest first.
    std::vector<IgnoreRules> git_rules;
  };

  std::vector<Level> levels_;
  /// Looked up at the first repository, since that takes a run of git.
  std::optional<Path> global_excludes_;
};

}  // namespace zub
