#pragma once

#include <functional>
#include <string>

#include <webkit2/webkit2.h>

namespace zub::platform {

/// Makes a browser's view an application's: it never leaves the local origin, opens no window,
/// hands web links to `open_link`, and its context menu offers nothing but editing.
void apply_view_policy(WebKitWebView* view,
                       const std::function<void(const std::string&)>& open_link);

}  // namespace zub::platform
