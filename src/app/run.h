#pragma once

#include <string>
#include <vector>

#include "app/assets.h"
#include "app/commands.h"

namespace zub {

/// Runs the application and then ends the process, without waiting for running tasks.
[[noreturn]] void run(AssetTable assets, std::vector<std::string> arguments,
                      CommandTable commands = make_command_table());

}  // namespace zub
