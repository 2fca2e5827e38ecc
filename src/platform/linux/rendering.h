#pragma once

#include <webkit2/webkit2.h>

namespace zub::platform {

/// Switches accelerated compositing off on a machine without a graphics device. There it would run
/// on a software driver, which is slower than plain drawing and takes over a hundred megabytes.
void choose_rendering(WebKitSettings* settings);

}  // namespace zub::platform
