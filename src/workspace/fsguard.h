#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/guarded.h"
#include "base/path.h"
#include "base/result.h"

namespace zub {

/// The open folders, in canonical form. Empty until the page opens one.
struct WorkspaceRoots {
  Guarded<std::vector<Path>> folders;
};

/// Makes `path` the one open folder and gives it back as written. A failure changes nothing.
Result<std::string> set_workspace_root(WorkspaceRoots& roots, std::string_view path);

/// Accepts `path` only if it lies under an open root once links are resolved. Its last name need
/// not exist yet. Gives back the caller's own spelling, because the page uses it as a tab's
/// identity.
Result<Path> resolve_in_workspace(const WorkspaceRoots& roots, std::string_view path);

/// The place of the entry itself, for moving or removing it: every link but a final one resolved.
/// Refuses a root, and a link that leads into the workspace but lies outside it.
Result<Path> locate_movable_entry(const WorkspaceRoots& roots, const Path& path);

/// Compares whole names, so "/a/bc" is not within "/a/b". A folder is within itself.
bool is_within(const Path& path, const Path& folder);

}  // namespace zub
