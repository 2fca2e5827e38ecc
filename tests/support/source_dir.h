#pragma once

#include "base/path.h"

namespace zub::test {

/// The root of the checkout, for tests that run its scripts or its development dependencies.
Path source_dir();

}  // namespace zub::test
