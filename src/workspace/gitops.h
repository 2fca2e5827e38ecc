#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/json.h"
#include "base/result.h"
#include "platform/process.h"
#include "workspace/fsguard.h"

namespace zub {

struct GitStatusEntry {
  /// Relative to the folder that was asked about.
  std::string path;
  /// Git's two letters for the index and the work tree, trimmed.
  std::string status;
};

void to_json(OrderedJson& json, const GitStatusEntry& entry);

/// The changes under `root`, which may be any folder of a repository.
Result<std::vector<GitStatusEntry>> git_status(const WorkspaceRoots& roots, std::string_view root);

/// How the one file `rel` differs from the last commit. An untracked file shows as wholly added.
Result<std::string> git_diff(const WorkspaceRoots& roots, std::string_view root,
                             std::string_view rel);

/// Runs git in `dir`, taking every path literally. The outcome always has an exit code, which is
/// left for the caller to judge.
Result<platform::RunOutcome> run_git(const Path& dir, std::vector<std::string> args);

}  // namespace zub
