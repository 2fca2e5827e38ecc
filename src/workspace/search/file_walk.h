#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/path.h"
#include "platform/entries.h"
#include "workspace/search/ignore_stack.h"

namespace zub {

/// Gives the files that a search reads, depth first and by name. Passes over hidden and ignored
/// entries, links, pipes and devices, and folders that cannot be listed.
class FileWalk {
 public:
  /// `root` is canonical. It is walked even if it is hidden or ignored itself: it was asked for.
  explicit FileWalk(const Path& root);

  /// Relative to the root. Nothing at the end.
  std::optional<std::string> next();

 private:
  struct OpenFolder {
    /// Empty for the root; otherwise it ends in a separator.
    std::string prefix;
    std::vector<platform::Entry> entries;
    size_t next_entry = 0;
  };

  void enter(const Path& folder, std::string prefix);

  Path root_;
  IgnoreStack ignore_stack_;
  std::vector<OpenFolder> open_folders_;
};

}  // namespace zub
