#pragma once

#include "app/app.h"

namespace zub {

/// Prepares the data folder, registers the shared states and opens the windows. It runs before the
/// event loop, so no call of a page is served until it is through.
Result<> setup_app(App& app);

}  // namespace zub
