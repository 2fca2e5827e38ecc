#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/result.h"

// The desktop's credential store. Where there is none these fail; they never fall back to a file.
// They may wait while the desktop asks the user to unlock the store. Thread-safe.
namespace zub::platform {

struct CredentialId {
  std::string service;
  std::string username;
};

/// Opens the connection that the others use, so that the first of them need not wait for it.
void connect_to_credentials();

/// Nothing when there is no such credential. The bytes may not be valid UTF-8.
Result<std::optional<std::string>> read_credential(const CredentialId& id);

Result<> write_credential(const CredentialId& id, std::string_view secret);

/// Succeeds also when there is no such credential.
Result<> delete_credential(const CredentialId& id);

}  // namespace zub::platform
