#include "platform/linux/question_box.h"

#include <algorithm>

#include "platform/linux/glib.h"
#include "platform/linux/signals.h"

namespace zub::platform {
namespace {

constexpr int message_width_pixels = 440;
constexpr int max_message_height_pixels = 360;

/// A command to confirm may be of any length. All of it must be readable, with the buttons still
/// on the screen.
GtkWidget* create_scrolling_text(const std::string& message) {
  GtkLabel* label = GTK_LABEL(gtk_label_new(message.c_str()));
  gtk_label_set_line_wrap(label, TRUE);
  gtk_label_set_line_wrap_mode(label, PANGO_WRAP_WORD_CHAR);
  gtk_label_set_max_width_chars(label, 1);
  gtk_label_set_xalign(label, 0);
  gtk_widget_show(GTK_WIDGET(label));

  // Left to itself, the scroller would ask for the height of the text at one letter a line.
  int height = 0;
  gtk_widget_get_preferred_height_for_width(GTK_WIDGET(label), message_width_pixels, nullptr,
                                            &height);
  GtkWidget* scroller = GTK_WIDGET(
      g_object_new(GTK_TYPE_SCROLLED_WINDOW, "hscrollbar-policy", GTK_POLICY_NEVER,
                   "overlay-scrolling", FALSE, "width-request", message_width_pixels,
                   "min-content-height", std::min(height, max_message_height_pixels), nullptr));
  gtk_container_add(GTK_CONTAINER(scroller), GTK_WIDGET(label));
  return scroller;
}

}  // namespace

void show_question_box(GtkWindow* parent, const std::string& title, const std::string& message,
                       std::function<void(bool yes)> on_answer) {
  GtkWidget* box = gtk_message_dialog_new(parent, GTK_DIALOG_MODAL, GTK_MESSAGE_WARNING,
                                          GTK_BUTTONS_NONE, nullptr);
  const OwnedText heading(g_markup_printf_escaped("<b>%s</b>", title.c_str()));
  gtk_message_dialog_set_markup(GTK_MESSAGE_DIALOG(box), heading.get());
  gtk_window_set_title(GTK_WINDOW(box), title.c_str());
  gtk_container_add(GTK_CONTAINER(gtk_message_dialog_get_message_area(GTK_MESSAGE_DIALOG(box))),
                    create_scrolling_text(message));

  // The box can appear while the user types, so a stray Enter or space must not say yes.
  GtkWidget* no =
      gtk_dialog_add_button(GTK_DIALOG(box), g_dgettext("gtk30", "_No"), GTK_RESPONSE_NO);
  gtk_dialog_add_button(GTK_DIALOG(box), g_dgettext("gtk30", "_Yes"), GTK_RESPONSE_YES);
  gtk_widget_grab_focus(no);

  on_signal(box, "response", [box, on_answer = std::move(on_answer)](int response) {
    on_answer(response == GTK_RESPONSE_YES);
    gtk_widget_destroy(box);
  });
  gtk_widget_show_all(box);
}

}  // namespace zub::platform
