#pragma once

#include <webkit2/webkit2.h>

#include "platform/linux/glib.h"
#include "platform/web_engine.h"

namespace zub::platform {

struct WebEngine::Native {
  /// A new view, not yet owned by a window, that hands the page's messages to `on_message`.
  WebKitWebView* create_view(std::function<void(std::string_view)> on_message);

  WebEngineOptions options;
  OwnedObject<WebKitWebContext> context;
  /// Later views share its web process.
  WebKitWebView* first_view = nullptr;
};

}  // namespace zub::platform
