/*
 * Brings the program's windows up from the tray and from a global hotkey. Both lead to one shared
 * action, which toggles the quick panel for a signed-in user and otherwise shows the main window.
 * The callbacks keep references to the windows, the secrets and the account, so these have to live
 * as long as the tray and the hotkey do.
 */
#include "app/quick_access.h"

#include "account/account_key.h"
#include "app/debug_trace.h"
#include "app/quick_hotkey.h"
#include "platform/event_loop.h"

namespace zub {
namespace {

using platform::Window;

constexpr const char* default_hotkey = "ctrl+alt+space";

platform::WindowOptions quick_panel_options() {
  constexpr platform::Size size{360, 420};
  return {.title = "Zub Quick Panel",
          .page = "index.html#quick",
          .size = size,
          .min_size = size,
          .is_panel = true,
          // The two pages share a thread, and the main one should have it first.
          .load_delay = 1500ms};
}

void bring_up(Window& window) {
  window.show();
  window.set_focus();
}

void toggle_window(const Windows& windows, const char* label) {
  // The result of find is used unchecked, so the window has to be open already. setup_app opens
  // the main one before set_up_quick_access, which opens the panel before it creates the tray.
  Window& window = *windows.find(label);
  debug_trace("toggle {} visible={} focused={}", label, window.is_visible(), window.is_focused());
  // A window that is visible but not focused may lie behind others, so it is brought forward; a
  // second call then hides it.
  if (window.is_visible() && window.is_focused()) return window.hide();
  bring_up(window);
}

// For a desktop without a tray: a hidden main window would have no way back. Minimising before
// showing puts it in the task bar without opening it over the user's work.
void keep_within_reach(Window& main_window) {
  if (main_window.is_visible()) return;
  main_window.minimize();
  main_window.show();
}

/// The quick panel is for a signed-in user; anyone else is sent to where the sign-in is.
void focus_quick_or_main(const Windows& windows, SecretStore& secrets, const Path& data_dir) {
  if (is_signed_in(secrets, data_dir)) return toggle_window(windows, quick_label);
  // The panel may still be open from before a sign-out.
  windows.find(quick_label)->hide();
  bring_up(*windows.find(main_label));
}

}  // namespace

void set_up_quick_access(App& app, Windows& windows, SecretStore& secrets,
                         const AccountState& account) {
  windows.open(quick_label, quick_panel_options());
  const auto summon = [&windows, &secrets, &account] {
    focus_quick_or_main(windows, secrets, account.dir);
  };

  app.states.add<platform::Tray>(platform::TrayOptions{
      .id = "zub",
      .tooltip = app.context.app_config.product_name,
      .icon_png = app.context.default_window_icon,
      .menu = {{"Show / hide Zub Zido", [&windows] { toggle_window(windows, main_label); }},
               {"Быстрая панель (Ctrl+Alt+Space)", summon},
               {},
               {"Quit Zub Zido", platform::quit_event_loop}},
      .on_left_click = summon,
      // Later, so that start-up has first shown the main window or left it in the tray.
      .on_unavailable =
          [&windows](std::string_view reason) {
            // Logged at once and not in the posted call, because the text that the view points to
            // may be gone by then.
            log_line("tray unavailable: {}", reason);
            platform::run_on_main([&windows] { keep_within_reach(*windows.find(main_label)); });
          },
  });

  // The state is added before the chord is tried. If the chord is taken, QuickHotkey stays
  // registered and empty, and set_quick_hotkey can still assign another.
  const auto registered =
      register_quick_hotkey(app.states.add<QuickHotkey>(summon), default_hotkey);
  if (!registered) {
    log_line("global hotkey {} not registered (conflict?): {}", default_hotkey, registered.error());
  }
}

void hide_window(const Windows& windows, const platform::Tray& tray, Window& window) {
  if (&window == windows.find(main_label) && !tray.is_shown()) return window.minimize();
  window.hide();
}

}  // namespace zub
