#include "platform/linux/caret_rest.h"

#include "platform/linux/signals.h"

namespace zub::platform {
namespace {

constexpr const char* blink_setting = "gtk-cursor-blink";

/// Zero while the caret rests. One for all windows, as the setting is.
guint rest_timer = 0;

gboolean stop_blinking(gpointer) {
  rest_timer = 0;
  g_object_set(gtk_settings_get_default(), blink_setting, FALSE, nullptr);
  return G_SOURCE_REMOVE;
}

gboolean note_activity(GdkEvent*) {
  GtkSettings* settings = gtk_settings_get_default();
  if (rest_timer == 0) {
    gtk_settings_reset_property(settings, blink_setting);
  } else {
    g_source_remove(rest_timer);
  }

  int seconds = 0;
  g_object_get(settings, "gtk-cursor-blink-timeout", &seconds, nullptr);
  rest_timer = g_timeout_add_seconds(seconds, stop_blinking, nullptr);
  return GDK_EVENT_PROPAGATE;
}

}  // namespace

void rest_caret_when_idle(GtkWidget* view) {
  for (const char* signal : {"focus-in-event", "key-press-event", "button-press-event"}) {
    on_signal(view, signal, note_activity);
  }
}

}  // namespace zub::platform
