#pragma once

#include <string>
#include <vector>

#include "app/commands.h"
#include "app/context.h"
#include "bridge/bridge.h"

namespace zub {

/// The running application. It lives until the process ends.
struct App {
  const AppContext context;
  /// The command line after the program's path.
  const std::vector<std::string> arguments;
  States states;
  Bridge bridge{make_command_table(), states};
};

}  // namespace zub
