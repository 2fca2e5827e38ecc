#pragma once

#include <string>
#include <string_view>

namespace zub {

/// Decodes the numeric character references and the few named ones that plain text needs. A number
/// that is no character vanishes, and any other name stays as it is.
std::string decode_entities(std::string_view text);

}  // namespace zub
