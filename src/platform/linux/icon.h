#pragma once

#include <string>

#include <gdk-pixbuf/gdk-pixbuf.h>

#include "base/result.h"
#include "platform/linux/glib.h"

namespace zub::platform {

/// With an alpha channel, whether or not the file has one.
Result<OwnedObject<GdkPixbuf>> decode_icon(const std::string& png);

}  // namespace zub::platform
