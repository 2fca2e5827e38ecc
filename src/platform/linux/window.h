#pragma once

#include <webkit2/webkit2.h>

#include "platform/window.h"

namespace zub::platform {

struct Window::Native {
  GtkWindow* window = nullptr;
  /// Owned by `window`.
  WebKitWebView* view = nullptr;
  /// Where on the screen a button was last pressed in the view.
  GdkPoint last_press{};
};

}  // namespace zub::platform
