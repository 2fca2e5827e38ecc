#pragma once

#include <string>
#include <string_view>

namespace zub {

/// From the system's cryptographic source. Ends the process if there is none, since nothing that
/// needs randomness could go on safely.
std::string random_bytes(size_t count);

/// In lower case.
std::string to_hex(std::string_view bytes);

/// With padding and without line breaks.
std::string to_base64(std::string_view bytes);

/// The alphabet that is safe in an address, without padding.
std::string to_base64_url(std::string_view bytes);

/// The digest's 32 bytes.
std::string sha256(std::string_view bytes);

/// Takes the same time wherever the two differ.
bool secrets_equal(std::string_view first, std::string_view second);

}  // namespace zub
