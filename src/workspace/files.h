#pragma once

#include <string>
#include <string_view>

#include "base/result.h"
#include "workspace/fsguard.h"

// Each of these passes its paths through the guard, and changes nothing until every check has
// passed.
namespace zub {

Result<std::string> read_file(const WorkspaceRoots& roots, std::string_view path);

/// A failure leaves the old content.
Result<> write_file(const WorkspaceRoots& roots, std::string_view path, std::string_view content);

/// Creates an empty file or one folder, and no missing parents.
Result<> create_in_workspace(const WorkspaceRoots& roots, std::string_view path, bool is_dir);

/// A link is deleted itself; its target stays.
Result<> delete_in_workspace(const WorkspaceRoots& roots, std::string_view path, bool to_trash);

/// Never replaces what is at `to`.
Result<> rename_in_workspace(const WorkspaceRoots& roots, std::string_view from,
                             std::string_view to);

}  // namespace zub
