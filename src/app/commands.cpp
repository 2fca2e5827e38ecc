/*
 * Builds the table through which the page calls the host. A row ties a command name to a function
 * and lists the sources of its arguments in the order of the function's parameters: registered
 * state, the window, an emitter, or a named member of the page's message. Rows added with task
 * keep slow work from holding up the window. The command names and member names are a contract
 * with the page, so a change to one of these strings needs the same change there.
 */
#include "app/commands.h"

#include "account/account.h"
#include "account/account_key.h"
#include "account/ide_login.h"
#include "account/password_login.h"
#include "app/app_state.h"
#include "app/autostart.h"
#include "app/clear_all_data.h"
#include "app/quick_access.h"
#include "app/quick_hotkey.h"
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
#include "mcp/client.h"
#include "media/media.h"
#include "platform/dialogs.h"
#include "platform/event_loop.h"
#include "secrets/secret_store.h"
#include "store/history.h"
#include "web/fetch.h"
#include "web/web_search.h"
#include "workspace/diagnostics.h"
#include "workspace/files.h"
#include "workspace/gitops.h"
#include "workspace/listing.h"
#include "workspace/search/search.h"
#include "workspace/skills.h"
#include "workspace/terminals.h"
#include "yadisk/disk.h"
#include "yadisk/token.h"
#include "zub/catalog.h"

namespace zub {

// The page has the same table in ui/bridge/commands.ts, and a test holds the two together.
// clang-format off
CommandTable make_command_table() {
  using namespace inputs;
  using platform::Window;
  // These three pick one part out of AppState, so a function can ask for just what it uses:
  // clear_all_data takes a Store& and a SecretStore&, and its row passes `db, sec`.
  const auto db = state_field(&AppState::db);
  const auto data_dir = state_field(&AppState::data_dir);
  const auto terminals = state_field(&AppState::terminals);
  // A type named in state<...> must have been added to the app's States. setup_app adds most of
  // them, and set_up_quick_access adds Tray and QuickHotkey; a row with a new state type needs
  // such a step too.
  const auto roots = state<WorkspaceRoots>;
  const auto sec = state<SecretStore>;
  CommandTable table;

  table.sync("kv_get", kv_get, db, text("key"));
  table.sync("kv_set", kv_set, db, text("key"), text("value"));
  table.sync("history_load", history_load, db, text("workspace"));
  // arg<T> names the type that the member is read as, here a whole message object; text and flag
  // cover the plain cases.
  table.sync("history_add", history_add, db, text("workspace"), arg<Msg>("msg"));
  table.sync("history_tasks", history_tasks, db);
  table.sync("history_prune", history_prune, db, arg<int64_t>("days"));
  table.sync("history_clear", history_clear, db, text("workspace"));
  table.sync("history_export", history_export, db);
  table.sync("clear_all_data", clear_all_data, db, sec);

  table.sync("get_secret", get_secret, sec, text("key"));
  table.sync("set_secret", set_secret, sec, text("key"), text("value"));
  table.sync("account_key_storage", account_key_storage, sec);

  // A row without sources is a function that takes no arguments.
  table.sync("startup_env", startup_env);
  table.sync("initial_workspace", initial_workspace);
  table.sync("is_dev_build", is_dev_build);
  table.sync("path_separators", path_separators);
  table.task("export_text", export_text, window, text("defaultName"), text("content"));
  table.task("import_text", import_text, window, text_list("ext"));
  // The configuration comes from the copy that setup_app registers; autostart builds its entry
  // from the identifier and product name in it.
  table.sync("autostart_get", autostart_get, state<AppConfig>);
  table.sync("autostart_set", autostart_set, state<AppConfig>, flag("on"));
  // Has to stay a sync row, because QuickHotkey belongs to the main thread. The text is trimmed
  // and lowered first, so " Ctrl+K " is registered as "ctrl+k", and an empty text switches the
  // hotkey off.
  table.sync("set_quick_hotkey", set_quick_hotkey, state<QuickHotkey>, text("accel"));
  // Ends the event loop, after which run() ends the process without waiting for tasks that are
  // still at work.
  table.sync("app_quit", platform::quit_event_loop);

  // The rows of this group share one WorkspaceRoots object, which mcp_connect and yadisk_upload
  // receive as well.
  table.sync("set_workspace", set_workspace_root, roots, text("path"));
  table.sync("fs_create", create_in_workspace, roots, text("path"), flag("isDir"));
  table.sync("fs_rename", rename_in_workspace, roots, text("from"), text("to"));
  table.sync("fs_delete", delete_in_workspace, roots, text("path"), flag("toTrash"));
  table.sync("read_file", read_file, roots, text("path"));
  table.sync("write_file", write_file, roots, text("path"), text("content"));
  table.sync("list_dir", list_dir, roots, text("path"));
  table.sync("search", search, roots, text("root"), text("query"));
  table.sync("git_status", git_status, roots, text("root"));
  table.sync("git_diff", git_diff, roots, text("root"), text("rel"));
  table.task("run_diag", run_diag, roots, text("root"), text("tool"), defaults<DiagOptions>);

  // The terminal outlives this call and is addressed by its id in the rows below. When the page is
  // lost, end_work_of_lost_page kills what is left in the same Terminals object.
  table.sync("pty_spawn", spawn_pty, terminals, paced_emitter, text("cwd"), arg<uint16_t>("cols"), arg<uint16_t>("rows"), optional_text("shell"));
  table.sync("pty_write", pty_write, terminals, arg<uint32_t>("id"), text("data"));
  table.sync("pty_resize", pty_resize, terminals, arg<uint32_t>("id"), arg<uint16_t>("cols"), arg<uint16_t>("rows"));
  table.sync("pty_kill", pty_kill, terminals, arg<uint32_t>("id"));

  // data_dir is const in AppState, so these rows can read it without a lock.
  table.sync("skills_list", skills_list, data_dir, optional_text("workspace"));
  table.sync("skill_read", skill_read, data_dir, optional_text("workspace"), text("path"));
  table.sync("skills_dir", skills_dir, data_dir);
  table.sync("skills_open", skills_open, data_dir);

  const auto acct = state<AccountState>;
  table.sync("account_info", account_info, sec, acct);
  table.sync("account_set_base", account_set_base, sec, acct, text("baseUrl"));
  table.task("account_login_key", account_login_key, sec, acct, text("baseUrl"), text("key"));
  table.task("account_login_password", account_login_password, sec, acct, text("baseUrl"), text("email"), text("password"));
  table.task("account_logout", account_logout, sec, acct);
  // Shares PendingBrowserLogin with account_login_cancel below. That object is the link between a
  // login that is under way as a task and the separate command that calls it off.
  table.task("account_login_browser", account_login_browser, sec, acct, state<PendingBrowserLogin>, defaults<Browser>);
  table.sync("account_login_cancel", account_login_cancel, state<PendingBrowserLogin>);

  const auto chat = state<ChatState>;
  table.sync("zub_catalog", zub_catalog);
  table.task("zub_models", zub_models, acct, chat);
  table.task("test_zub", test_zub, acct, chat);
  table.task("zub_warm", zub_warm, sec, acct, chat, text("model"));
  // A stream reports through the emitter while the task runs. ChatState keeps chat streams and
  // agent streams apart, which is why there are two cancel commands, both taking a streamId.
  table.task("chat_stream", chat_stream, emitter, sec, acct, chat, arg<ChatReq>("req"));
  table.task("chat_turn", chat_turn, emitter, sec, acct, chat, arg<TurnReq>("req"));
  table.sync("chat_cancel", chat_cancel, chat, text("streamId"));
  table.task("chat_complete", chat_complete, sec, acct, chat, arg<CompleteReq>("req"));
  table.task("agent_stream", agent_stream, emitter, sec, acct, chat, arg<AgentReq>("req"));
  table.sync("agent_cancel", agent_cancel, chat, text("streamId"));
  table.task("agent_image", agent_image, sec, acct, chat, text("url"));
  // The optional type lets the page leave the timeout out.
  table.task("agent_run", agent_run, text("cwd"), text("cmd"), arg<std::optional<uint64_t>>("timeoutSecs"));

  const auto mcp = state<McpState>;
  // The id given here is the handle for the later calls on this connection. defaults<...> names no
  // member, so the page has no say in those options.
  table.task("mcp_connect", mcp_connect, mcp, roots, text("id"), text("command"), text_list("args"), defaults<McpOptions>);
  table.task("mcp_list_tools", mcp_list_tools, mcp, text("id"), defaults<McpOptions>);
  // The arguments stay Json, since their shape depends on the tool.
  table.task("mcp_call_tool", mcp_call_tool, mcp, text("id"), text("name"), arg<Json>("arguments"), defaults<McpOptions>);
  table.sync("mcp_disconnect", mcp_disconnect, mcp, text("id"));
  table.sync("mcp_status", mcp_status, mcp);

  // The query is the one member that the page has to send; the others may be absent.
  table.task("web_search", search_web, text("query"), optional_text("provider"), optional_text("apiKey"), arg<std::optional<uint64_t>>("count"), optional_text("searxngUrl"), defaults<WebSearchOptions>);
  table.task("fetch_url", fetch_url, text("url"), arg<std::optional<uint64_t>>("maxChars"), defaults<FetchOptions>);

  table.sync("yadisk_authorize", yadisk_authorize, text("clientId"));
  table.sync("yadisk_set_token", yadisk_set_token, text("token"));
  table.sync("yadisk_logout", yadisk_logout);
  table.task("yadisk_info", yadisk_info, defaults<YadiskOptions>);
  table.task("yadisk_list", yadisk_list, text("path"), defaults<YadiskOptions>);
  table.task("yadisk_upload", yadisk_upload, roots, text("local"), text("remote"), defaults<YadiskOptions>);

  // Tasks, so that a player that does not answer cannot hold up the window.
  table.task("media_snapshot", media_snapshot, state<MediaState>);
  table.task("media_command", media_command, state<MediaState>, text("cmd"));

  // What the page may do to its windows.
  table.sync("window.minimize", &Window::minimize, window);
  table.sync("window.maximize", &Window::maximize, window);
  table.sync("window.toggle_maximize", &Window::toggle_maximize, window);
  table.sync("window.show", &Window::show, window);
  // Unlike its neighbours this does not go straight to Window::hide, because the choice between
  // hiding and minimising depends on the tray and on which window it is.
  table.sync("window.hide", hide_window, state<Windows>, state<platform::Tray>, window);
  table.sync("window.set_focus", &Window::set_focus, window);
  table.sync("window.is_focused", &Window::is_focused, window);
  table.sync("window.start_dragging", &Window::start_dragging, window);
  // A dialog stays open for as long as the user likes, so as sync rows these two would hold up the
  // window.
  table.task("dialog.pick_folder", platform::pick_folder, window);
  table.task("dialog.ask", platform::ask_yes_no, window, text("title"), text("message"));

  return table;
}
// clang-format on

}  // namespace zub
