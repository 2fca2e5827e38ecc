#include "base/system_error.h"

#include <fmt/core.h>

namespace zub {

std::string system_error_text(std::error_code error) {
  return fmt::format("{} (os error {})", error.message(), error.value());
}

}  // namespace zub
