#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/result.h"

namespace zub {

/// Where secret values are kept. Implementations are thread-safe.
class SecretBackend {
 public:
  virtual ~SecretBackend() = default;

  virtual Result<std::optional<std::string>> get(std::string_view name) = 0;
  virtual Result<> set(std::string_view name, std::string_view value) = 0;
  /// Succeeds also when there is no such secret.
  virtual Result<> remove(std::string_view name) = 0;
};

}  // namespace zub
