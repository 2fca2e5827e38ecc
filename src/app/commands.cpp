#include "app/commands.h"

#include "account/account.h"
#include "account/ide_login.h"
#include "account/password_login.h"
#include "app/app_state.h"
#include "app/clear_all_data.h"
#include "app/startup_env.h"
#include "app/text_exchange.h"
#include "app/window_input.h"
#include "bridge/inputs.h"
#include "chat/agent_image.h"
#include "chat/agent_run.h"
#include "chat/completion.h"
#include "chat/models.h"
#include "chat/relay.h"
#include "chat/server_agent.h"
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

  const auto sec = state<SecretStore>;
  const auto acct = state<AccountState>;
  table.sync("account_info", account_info, sec, acct);
  table.sync("account_set_base", account_set_base, acct, text("baseUrl"));
  table.task("account_login_key", account_login_key, sec, acct, text("baseUrl"), text("key"));
  table.task("account_login_password", account_login_password, sec, acct, text("baseUrl"), text("email"), text("password"));
  table.task("account_logout", account_logout, sec, acct);
  table.task("account_login_browser", account_login_browser, sec, acct, state<PendingBrowserLogin>, defaults<Browser>);
  table.sync("account_login_cancel", account_login_cancel, state<PendingBrowserLogin>);

  const auto chat = state<ChatState>;
  table.sync("zub_catalog", zub_catalog);
  table.task("zub_models", zub_models, acct, chat);
  table.task("test_zub", test_zub, acct, chat);
  table.task("zub_warm", zub_warm, sec, acct, chat, text("model"));
  table.task("chat_stream", chat_stream, emitter, sec, acct, chat, arg<ChatReq>("req"));
  table.task("chat_turn", chat_turn, emitter, sec, acct, chat, arg<TurnReq>("req"));
  table.sync("chat_cancel", chat_cancel, chat, text("streamId"));
  table.task("chat_complete", chat_complete, sec, acct, chat, arg<CompleteReq>("req"));
  table.task("agent_stream", agent_stream, emitter, sec, acct, chat, arg<AgentReq>("req"));
  table.sync("agent_cancel", agent_cancel, chat, text("streamId"));
  table.task("agent_image", agent_image, sec, acct, chat, text("url"));
  table.task("agent_run", agent_run, text("cwd"), text("cmd"), arg<std::optional<uint64_t>>("timeoutSecs"));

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
