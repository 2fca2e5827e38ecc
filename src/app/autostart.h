#pragma once

#include "app/context.h"
#include "base/result.h"

namespace zub {

/// Keeps the main window hidden at start. Starting at login passes it.
inline constexpr const char* minimized_flag = "--minimized";

Result<bool> autostart_get(const AppConfig& config);

/// Gives the state after the change.
Result<bool> autostart_set(const AppConfig& config, bool on);

}  // namespace zub
