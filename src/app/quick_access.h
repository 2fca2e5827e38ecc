#pragma once

#include "app/app.h"
#include "app/windows.h"
#include "secrets/secret_store.h"

namespace zub {

/// Sets up the ways into the program from outside its main window: the quick panel, the tray icon
/// and the global hotkey. One that the desktop does not allow is logged and left out.
void set_up_quick_access(App& app, Windows& windows, SecretStore& secrets);

}  // namespace zub
