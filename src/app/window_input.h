#pragma once

#include <functional>

#include "bridge/call.h"
#include "platform/window.h"

namespace zub::inputs {

/// The window that the optional argument `label` names, else the one that called.
Result<std::reference_wrapper<platform::Window>> window(const Call& call);

}  // namespace zub::inputs
