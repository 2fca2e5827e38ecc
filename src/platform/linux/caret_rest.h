#pragma once

#include <gtk/gtk.h>

namespace zub::platform {

/// Stops the caret's blinking when `view` has had no key or click for the desktop's blink time-out.
/// GTK's own fields do so; the web view would go on repainting twice a second for ever.
void rest_caret_when_idle(GtkWidget* view);

}  // namespace zub::platform
