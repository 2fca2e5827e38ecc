#pragma once

#include <functional>
#include <string_view>

namespace zub::test {

/// Whether `condition` comes true within a time that is generous even on a loaded machine.
[[nodiscard]] bool eventually(const std::function<bool()>& condition);

/// Whether the process with this id (in decimal, as `echo $$` prints it) still runs.
bool process_runs(std::string_view pid);

}  // namespace zub::test
