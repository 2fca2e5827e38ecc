#pragma once

#include <string>
#include <system_error>

namespace zub {

/// The system's description and its number: "No such file or directory (os error 2)".
std::string system_error_text(std::error_code error);

}  // namespace zub
