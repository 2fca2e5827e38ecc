/*
 * Carries the program from its start to the end of the process. It builds the context, connects to
 * the desktop, runs the setup and then stays in the event loop. These steps depend on one another
 * in that order, and a failed one prints its name and error and ends the process.
 */
#include "app/run.h"

#include <cstdlib>

#include "app/setup.h"
#include "base/log.h"
#include "platform/event_loop.h"
#include "platform/process.h"
#include "platform/threads.h"

namespace zub {
namespace {

constexpr size_t context_stack_bytes = 8 * 1024 * 1024;
constexpr int failed_start_code = 101;

/// No destructor runs, since a task may be using any state.
[[noreturn]] void end_process(int exit_code) {
  // Comes first because _Exit runs no cleanup that could end the children later.
  platform::end_all_children();
  std::_Exit(exit_code);
}

[[noreturn]] void fail_to_start(std::string_view step, std::string_view error) {
  print_error_line(fmt::format("{}: {}", step, error));
  end_process(failed_start_code);
}

// Builds the context on a stack of a known size. The callback fills the local variable by
// reference, and it is read here right afterwards.
AppContext context_for(AssetTable assets) {
  AppContext context;
  const auto built =
      platform::run_with_stack(context_stack_bytes, [&] { context = create_app_context(assets); });
  if (!built) fail_to_start("unable to create thread with 8MiB stack", built.error());
  return context;
}

}  // namespace

void run(AssetTable assets, std::vector<std::string> arguments, CommandTable commands) {
  // A local variable is enough, since this function does not return: the references that callbacks
  // hold into it stay valid until the process ends.
  App app(context_for(assets), std::move(arguments), std::move(commands));

  const AppConfig& config = app.context.app_config;
  const auto connected =
      platform::connect_to_desktop({config.executable_name, config.product_name});
  if (!connected) fail_to_start("error while running app", connected.error());

  const auto ready = setup_app(app);
  if (!ready) {
    fail_to_start("Failed to setup app: error encountered during setup hook", ready.error());
  }

  platform::run_event_loop();
  end_process(EXIT_SUCCESS);
}

}  // namespace zub
