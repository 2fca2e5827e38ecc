#pragma once

#include <functional>
#include <string>

#include <gtk/gtk.h>

namespace zub::platform {

/// Shows a warning with Yes and No over `parent` and returns at once. Closing it is a No.
void show_question_box(GtkWindow* parent, const std::string& title, const std::string& message,
                       std::function<void(bool yes)> on_answer);

}  // namespace zub::platform
