#include "app/commands.h"

#include "app/app_state.h"
#include "app/clear_all_data.h"
#include "app/startup_env.h"
#include "app/text_exchange.h"
#include "app/window_input.h"
#include "bridge/inputs.h"
#include "platform/dialogs.h"
#include "platform/event_loop.h"
#include "secrets/secret_store.h"
#include "store/history.h"
#include "zub/catalog.h"

namespace zub {

// The page has the same table in ui/bridge/commands.ts, and a test holds the two together.
// clang-format off
CommandTable make_command_table() {
  using namespace inputs;
  using platform::Window;
  const auto db = state_field(&AppState::db);
  CommandTable table;

  table.sync("kv_get", kv_get, db, text("key"));
  table.sync("kv_set", kv_set, db, text("key"), text("value"));
  table.sync("history_load", history_load, db, text("workspace"));
  table.sync("history_add", history_add, db, text("workspace"), arg<Msg>("msg"));
  table.sync("history_tasks", history_tasks, db);
  table.sync("history_prune", history_prune, db, arg<int64_t>("days"));
  table.sync("history_clear", history_clear, db, text("workspace"));
  table.sync("history_export", history_export, db);
  table.sync("clear_all_data", clear_all_data, db, state<SecretStore>);

  table.sync("get_secret", get_secret, state<SecretStore>, text("key"));
  table.sync("set_secret", set_secret, state<SecretStore>, text("key"), text("value"));
  table.sync("account_key_storage", account_key_storage, state<SecretStore>);

  table.sync("startup_env", startup_env);
  table.sync("initial_workspace", initial_workspace);
  table.sync("is_dev_build", is_dev_build);
  table.task("export_text", export_text, window, text("defaultName"), text("content"));
  table.task("import_text", import_text, window, text_list("ext"));
  table.sync("app_quit", platform::quit_event_loop);

  table.sync("zub_catalog", zub_catalog);

  // What the page may do to its windows.
  table.sync("window.minimize", &Window::minimize, window);
  table.sync("window.maximize", &Window::maximize, window);
  table.sync("window.toggle_maximize", &Window::toggle_maximize, window);
  table.sync("window.show", &Window::show, window);
  table.sync("window.hide", &Window::hide, window);
  table.sync("window.set_focus", &Window::set_focus, window);
  table.sync("window.is_focused", &Window::is_focused, window);
  table.sync("window.start_dragging", &Window::start_dragging, window);
  table.task("dialog.pick_folder", platform::pick_folder, window);
  table.task("dialog.ask", platform::ask_yes_no, window, text("title"), text("message"));

  return table;
}
// clang-format on

}  // namespace zub
