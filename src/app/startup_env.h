#pragma once

#include <optional>
#include <string>

#include "platform/environment.h"

// How the process was started, for the page.
namespace zub {

/// The variables whose names begin with "BRIVEL_".
platform::Environment startup_env();

std::optional<std::string> initial_workspace();

/// Every build serves the page from the executable; there is no development server.
bool is_dev_build();

/// Where the page's path functions are to split, so that they take a path apart as the host does.
std::string path_separators();

}  // namespace zub
