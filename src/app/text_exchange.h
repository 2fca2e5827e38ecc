#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/result.h"
#include "platform/window.h"

// The page's only road to a file outside the workspace: one that the user picks in a dialog.
// A cancelled dialog gives nothing.
namespace zub {

/// Gives the path of the file written.
Result<std::optional<std::string>> export_text(const platform::Window& parent,
                                               const std::string& default_name,
                                               std::string_view content);

Result<std::optional<std::string>> import_text(const platform::Window& parent,
                                               const std::vector<std::string>& extensions);

}  // namespace zub
