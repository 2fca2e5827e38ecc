#pragma once

#include "account/account_state.h"
#include "app/app.h"
#include "app/windows.h"
#include "platform/tray.h"
#include "secrets/secret_store.h"

namespace zub {

/// Sets up the ways into the program from outside its main window: the quick panel, the tray icon
/// and the global hotkey. One that the desktop does not allow is logged and left out.
void set_up_quick_access(App& app, Windows& windows, SecretStore& secrets,
                         const AccountState& account);

/// The main window comes back through the tray, so while no tray shows the icon it is minimised
/// instead of hidden, and the task bar still leads back to it.
void hide_window(const Windows& windows, const platform::Tray& tray, platform::Window& window);

}  // namespace zub
