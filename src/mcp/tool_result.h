#pragma once

#include <string>

#include "base/json.h"

namespace zub {

/// What a model is shown of the result of "tools/call", whatever its shape: the text parts, a line
/// each, and a note for every part of another kind.
std::string tool_result_text(const Json& result);

}  // namespace zub
