#include "platform/event_loop.h"

#include <clocale>
#include <csignal>

#include <glib-unix.h>
#include <gtk/gtk.h>

namespace zub::platform {

Result<> connect_to_desktop(const AppIdentity& identity) {
  g_set_prgname(identity.executable_name.c_str());
  g_set_application_name(identity.product_name.c_str());
  if (!gtk_init_check(nullptr, nullptr)) return fail("cannot open the display");

  // GTK adopts the user's locale, in which C's functions may write one half as "0,5".
  std::setlocale(LC_NUMERIC, "C");
  // A closed socket, pipe or standard error, and a limit on file size, are errors to report.
  std::signal(SIGPIPE, SIG_IGN);
  std::signal(SIGXFSZ, SIG_IGN);
  return {};
}

void run_event_loop() {
  const auto on_signal = [](gpointer) -> gboolean {
    quit_event_loop();
    return G_SOURCE_REMOVE;
  };
  for (const int signal : {SIGHUP, SIGINT, SIGTERM}) g_unix_signal_add(signal, on_signal, nullptr);
  gtk_main();
}

void quit_event_loop() {
  gtk_main_quit();
}

void run_on_main(std::function<void()> work) {
  using Work = std::function<void()>;
  g_idle_add_full(
      G_PRIORITY_DEFAULT,
      [](gpointer data) -> gboolean {
        (*static_cast<Work*>(data))();
        return G_SOURCE_REMOVE;
      },
      new Work(std::move(work)), [](gpointer data) { delete static_cast<Work*>(data); });
}

}  // namespace zub::platform
