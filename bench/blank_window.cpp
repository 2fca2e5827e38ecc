// The floor for start-up and memory: a WebKitGTK window of the workbench's size, drawn the
// same way, with an empty page of the colour given as the argument.
#include <string>

#include "platform/linux/rendering.h"

int main(int argc, char** argv) {
  if (argc != 2) return 2;
  gtk_init(nullptr, nullptr);

  GtkWidget* window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  gtk_window_set_decorated(GTK_WINDOW(window), FALSE);
  gtk_window_set_default_size(GTK_WINDOW(window), 1440, 900);

  GtkWidget* view = webkit_web_view_new();
  zub::platform::choose_rendering(webkit_web_view_get_settings(WEBKIT_WEB_VIEW(view)));
  const std::string page = std::string("<body style='background: #") + argv[1] + "'>";
  webkit_web_view_load_html(WEBKIT_WEB_VIEW(view), page.c_str(), nullptr);
  gtk_container_add(GTK_CONTAINER(window), view);
  gtk_widget_show_all(window);
  gtk_main();
}
