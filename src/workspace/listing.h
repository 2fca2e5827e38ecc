#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/json.h"
#include "base/result.h"
#include "workspace/fsguard.h"

namespace zub {

struct DirEntry {
  std::string name;
  /// Begins with the folder as the caller wrote it.
  std::string path;
  /// True also for a link to a folder.
  bool is_dir;
};

void to_json(OrderedJson& json, const DirEntry& entry);

/// One folder as the explorer shows it: folders first, then by name without regard to case.
Result<std::vector<DirEntry>> list_dir(const WorkspaceRoots& roots, std::string_view path);

}  // namespace zub
