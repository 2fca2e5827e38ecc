#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/path.h"
#include "platform/window.h"

// Each shows a modal dialog over `parent` and waits until it closes, so call it from a task and
// never from the main thread. A cancelled choice gives nothing.
namespace zub::platform {

std::optional<Path> pick_folder(const Window& parent);

/// `extensions` have no dots; none allows any file.
std::optional<Path> pick_file_to_open(const Window& parent,
                                      const std::vector<std::string>& extensions);

/// Asks before it lets the user choose a file that exists.
std::optional<Path> pick_file_to_save(const Window& parent, const std::string& proposed_name);

/// A warning with Yes and No.
bool ask_yes_no(const Window& parent, const std::string& title, const std::string& message);

}  // namespace zub::platform
