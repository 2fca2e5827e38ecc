#pragma once

#include <string>
#include <vector>

#include "base/path.h"
#include "base/result.h"

namespace zub::platform {

/// What the desktop starts when the user logs in.
struct AutostartEntry {
  std::string identifier;
  std::string name;
  Path program;
  std::vector<std::string> args;
};

/// False also for an entry that the user has switched off in the desktop's own settings.
Result<bool> is_autostart_enabled(const AutostartEntry& entry);

Result<> enable_autostart(const AutostartEntry& entry);
Result<> disable_autostart(const AutostartEntry& entry);

}  // namespace zub::platform
