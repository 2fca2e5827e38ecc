#pragma once

#include <gtk/gtk.h>

namespace zub::platform {

/// A frameless window has no border to take hold of, so the outermost pixels of `content`, which
/// fills it, stand in for one.
void resize_at_edges(GtkWindow* window, GtkWidget* content);

}  // namespace zub::platform
