#include "platform/event_loop.h"

#include <clocale>
#include <csignal>

#include <glib-unix.h>
#include <gtk/gtk.h>

namespace zub::platform {
namespace {

using Work = std::function<void()>;

gboolean run_work(gpointer work) {
  (*static_cast<Work*>(work))();
  return G_SOURCE_REMOVE;
}

void release_work(gpointer work) {
  delete static_cast<Work*>(work);
}

}  // namespace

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

void run_on_main(Work work) {
  g_idle_add_full(G_PRIORITY_DEFAULT, run_work, new Work(std::move(work)), release_work);
}

void run_after(Duration delay, Work work) {
  g_timeout_add_full(G_PRIORITY_DEFAULT, delay.count(), run_work, new Work(std::move(work)),
                     release_work);
}

}  // namespace zub::platform
