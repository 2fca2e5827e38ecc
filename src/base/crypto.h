#pragma once

#include <string>
#include <string_view>

namespace zub {

/// From the system's cryptographic source. Ends the process if there is none, since nothing that
/// needs randomness could go on safely.
std::string random_bytes(size_t count);

/// In lower case.
std::string to_hex(std::string_view bytes);

}  // namespace zub
