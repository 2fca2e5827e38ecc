#pragma once

#include <functional>

#include "base/result.h"

namespace zub::platform {

/// Runs `work` on a new thread with a stack of this size, and waits for it.
Result<> run_with_stack(size_t stack_bytes, std::function<void()> work);

}  // namespace zub::platform
