#pragma once

#include <functional>
#include <string>

#include "base/result.h"
#include "base/time.h"

// The main thread runs the event loop, and it alone touches windows, the tray and the hotkey.
namespace zub::platform {

struct AppIdentity {
  /// What the desktop groups the windows by.
  std::string executable_name;
  std::string product_name;
};

/// Comes before any window. Fails when there is no display.
Result<> connect_to_desktop(const AppIdentity& identity);

/// Returns after `quit_event_loop`, or when the system asks the process to end.
void run_event_loop();

void quit_event_loop();

/// Runs `work` on the main thread, later and in the order asked. Thread-safe.
void run_on_main(std::function<void()> work);

/// Runs `work` on the main thread once `delay` has passed.
void run_after(Duration delay, std::function<void()> work);

}  // namespace zub::platform
