/*
 * Prepares the running application: the data folder, the windows, the store, the secrets and the
 * shared states that commands look up. The main window is created early but shown near the end, so
 * a failure on the way leaves no half-working window on the screen. A missing data folder or store
 * stops the start, while failed migrations are logged and passed over.
 */
#include "app/setup.h"

#include <algorithm>

#include "account/account_file.h"
#include "account/account_key.h"
#include "account/account_state.h"
#include "account/pending_login.h"
#include "app/app_state.h"
#include "app/autostart.h"
#include "app/quick_access.h"
#include "app/windows.h"
#include "base/log.h"
#include "base/tasks.h"
#include "chat/chat_state.h"
#include "mcp/client.h"
#include "media/media.h"
#include "platform/credentials.h"
#include "platform/environment.h"
#include "platform/files.h"
#include "platform/opener.h"
#include "secrets/keychain.h"
#include "secrets/secret_store.h"
#include "workspace/fsguard.h"

namespace zub {
namespace {

// The folder is the identifier below the user's data directory, and it is created as a private
// one.
Result<Path> create_data_dir(const AppConfig& config) {
  const auto parent = platform::user_data_dir();
  if (!parent) return fail(parent.error());

  Path dir = *parent / config.identifier;
  const auto created = platform::create_private_dir(dir);
  if (!created) return fail(created.error());
  return dir;
}

void open_link(const std::string& url) {
  const auto opened = platform::open_with_desktop(url);
  if (!opened) log_line("link not opened: {}", opened.error());
}

// The callback keeps a reference to the app, which therefore must outlive the web engine. The icon
// and the page script are handed over as they are at this moment.
platform::WebEngineOptions web_engine_options(const App& app, const Path& data_dir) {
  return {
      .storage_dir = data_dir / "webview",
      .serve = [&app](std::string_view url) { return serve_page_asset(app.context.assets, url); },
      .page_script = app.bridge.page_script(),
      .open_link = open_link,
      .icon_png = app.context.default_window_icon,
      .allow_automation = platform::environment_variable("ZUB_AUTOMATION") == "1",
  };
}

/// A page that crashed or was reloaded leaves shells and streams that its successor cannot reach.
void end_work_of_lost_page(const States& states) {
  // AppState is the last state to be added, so this relies on setup_app having finished; run()
  // enters the event loop after that.
  kill_all_terminals(states.find<AppState>()->terminals);
  states.find<ChatState>()->chat_streams.cancel_active();
  states.find<ChatState>()->agent_streams.cancel_active();
}

// A failure leaves the start going, and a count of zero is the usual case and is not logged.
void move_plain_secrets(SecretStore& secrets) {
  const auto count = migrate_plain_secrets(secrets);
  if (!count) return log_line("secrets migration skipped: {}", count.error());
  if (*count > 0) log_line("migrated {} secrets from secrets.json to the OS keychain", *count);
}

void move_legacy_account_key(const Path& data_dir, SecretStore& secrets) {
  // Those versions sent their key to the address in the file, so it is that address's key.
  const auto save = [&](std::string_view key) {
    // The key is saved together with its address, so that the two stay a pair after the move.
    return save_account_key(secrets, data_dir, key, read_base_url(data_dir));
  };
  // The outcome has three forms: an error, nothing to move, or a key that was moved. The middle
  // one is passed over in silence.
  const auto moved = migrate_legacy_account_key(data_dir, save);
  if (!moved) return log_line("account key migration skipped: {}", moved.error());
  if (*moved) log_line("account key moved from account.json to the OS keychain");
}

}  // namespace

Result<> setup_app(App& app) {
  const auto data_dir = create_data_dir(app.context.app_config);
  if (!data_dir) return fail(data_dir.error());

  // First, so that the web process starts while the rest is prepared.
  auto& windows = app.states.add<Windows>(web_engine_options(app, *data_dir), app.bridge);
  // The callback finds the states when it is called and not now, because AppState and ChatState do
  // not exist yet.
  platform::Window& main_window = windows.open(main_label, app.context.app_config.main_window,
                                               [&app] { end_work_of_lost_page(app.states); });

  // The page asks for the account first thing, and opening the keyring's session then would hold
  // up the window.
  (void)start_thread([] { platform::connect_to_credentials(); });
  // Opened here but handed to AppState at the end, so a store that cannot be opened ends the setup
  // before secrets are moved.
  auto database = open_store(*data_dir);
  if (!database) return fail(database.error());

  app.states.add<WorkspaceRoots>();

  // Has to exist before the two migrations below, which write into it.
  auto& secrets = app.states.add<SecretStore>(*data_dir, std::make_unique<KeychainBackend>());
  move_plain_secrets(secrets);
  move_legacy_account_key(*data_dir, secrets);

  // The reference is kept by the quick-access callbacks, which read the data folder from it to
  // tell whether someone is signed in.
  const auto& account = app.states.add<AccountState>(AccountState{*data_dir});
  app.states.add<PendingBrowserLogin>();
  app.states.add<ChatState>();
  app.states.add<McpState>();
  app.states.add<MediaState>(select_media_adapter());
  // A copy, because the commands look the configuration up among the states and not in the app's
  // context.
  app.states.add<AppConfig>(app.context.app_config);

  // Needs the windows, the secrets and the account from above. If the tray turns out to be
  // unavailable, its fallback is posted for later and so sees the choice made just below.
  set_up_quick_access(app, windows, secrets, account);
  // Counting above zero also accepts a flag that was given twice. With the flag, the main window
  // stays created but hidden.
  if (std::ranges::count(app.arguments, minimized_flag) > 0) {
    log_line("started minimized to tray");
  } else {
    main_window.show();
  }

  // Takes over the database, so the local variable must not be used after this.
  app.states.add<AppState>(*data_dir, std::move(*database));
  return {};
}

}  // namespace zub
