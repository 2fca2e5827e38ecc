#pragma once

#include <gtk/gtk.h>

#include "platform/window.h"

namespace zub::platform {

/// Reports the local files that are dropped on `view`, which tells its page only that something is
/// being dragged.
void report_file_drops(GtkWidget* view, std::function<void(FileDrop)> on_drop);

}  // namespace zub::platform
