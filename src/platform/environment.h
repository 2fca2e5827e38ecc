#pragma once

#include <map>
#include <optional>
#include <string>

#include "base/path.h"
#include "base/result.h"

namespace zub::platform {

using Environment = std::map<std::string, std::string>;

Environment environment();
std::optional<std::string> environment_variable(const char* name);

/// The name that this computer gives itself; none when it has none.
std::optional<std::string> host_name();

/// The folder under which this user's applications keep their data.
Result<Path> user_data_dir();

/// The running executable.
Result<Path> program_path();

}  // namespace zub::platform
