#pragma once

#include "secrets/backend.h"

namespace zub {

/// Keeps each secret in the desktop's credential store. Names and values are held to the limits of
/// the tightest such store, so that what can be saved does not depend on the system.
class KeychainBackend final : public SecretBackend {
 public:
  /// Secrets of different services never meet, even under one name.
  explicit KeychainBackend(std::string service = "dev.brivel.ide.secrets")
      : service_(std::move(service)) {}

  Result<std::optional<std::string>> get(std::string_view name) override;
  Result<> set(std::string_view name, std::string_view value) override;
  Result<> remove(std::string_view name) override;

 private:
  std::string service_;
};

}  // namespace zub
