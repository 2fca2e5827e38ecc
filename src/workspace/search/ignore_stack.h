#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/path.h"
#include "platform/entries.h"
#include "workspace/search/ignore_rules.h"

namespace zub {

/// The ignore rules in force in one folder. A stack never changes: going down gives a new one that
/// shares the levels above with every other folder there, so threads that walk apart share it too.
///
/// A .ignore counts everywhere and outranks what git reads. Git's files count only inside their own
/// repository, the deepest first.
class IgnoreStack {
 public:
  /// Begins with the rules of the folders above `root`, which is canonical and not yet entered.
  explicit IgnoreStack(const Path& root);

  /// The rules in `folder`, which is the root at first, and after that a folder in the current one.
  IgnoreStack entered(const Path& folder, const std::vector<platform::Entry>& entries) const;

  /// For an entry of the current folder.
  bool ignores(std::string_view name, bool is_folder) const;

 private:
  struct Level;
  struct GlobalExcludes;

  IgnoreStack() = default;

  std::shared_ptr<const Level> top_;
  std::shared_ptr<GlobalExcludes> global_excludes_;
};

}  // namespace zub
