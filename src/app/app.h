#pragma once

#include <string>
#include <vector>

#include "app/context.h"
#include "bridge/bridge.h"

namespace zub {

/// The running application. It lives until the process ends.
struct App {
  App(AppContext own_context, std::vector<std::string> own_arguments, CommandTable commands)
      : context(std::move(own_context)),
        arguments(std::move(own_arguments)),
        bridge(std::move(commands), states) {}

  const AppContext context;
  /// The command line after the program's path.
  const std::vector<std::string> arguments;
  States states;
  Bridge bridge;
};

}  // namespace zub
