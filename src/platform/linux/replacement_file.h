#pragma once

#include <string_view>

#include "base/path.h"
#include "platform/linux/descriptor.h"

namespace zub::platform {

/// Writes `content` to a new file beside `target` and renames it over `target`. The new file takes
/// the owner, mode and extended attributes of `old`, when there is one.
///
/// Gives zero, or the `errno` of the step that failed; then nothing has changed and nothing is left
/// behind.
[[nodiscard]] int replace_file(const Path& target, std::string_view content, const Descriptor* old);

}  // namespace zub::platform
