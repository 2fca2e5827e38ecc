#pragma once

#include <string>

namespace zub {

/// The code and its standard phrase, whatever the server wrote: "404 Not Found".
std::string status_with_reason(int status);

}  // namespace zub
