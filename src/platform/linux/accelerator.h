#pragma once

#include <string_view>

#include <gdk/gdk.h>

#include "base/result.h"

namespace zub::platform {

struct Accelerator {
  /// `GdkModifierType` bits, which for these modifiers are the X server's too.
  unsigned modifiers = 0;
  guint keysym = 0;
};

Result<Accelerator> parse_accelerator(std::string_view text);

}  // namespace zub::platform
