#pragma once

#include <string>

#include "base/result.h"

namespace zub::platform {

/// Shows a web address in the user's browser, or an absolute path in the file manager. Fails when
/// the desktop says that nothing can show it; waits for no more than that, and what it starts
/// outlives the host.
Result<> open_with_desktop(const std::string& target);

}  // namespace zub::platform
