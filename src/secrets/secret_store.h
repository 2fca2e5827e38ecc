#pragma once

#include <memory>
#include <string>

#include "base/guarded.h"
#include "base/path.h"
#include "secrets/backend.h"

namespace zub {

/// Named secrets. The values are in the backend alone; the data folder holds only an index of
/// their names, so that all of them can be found and removed again. Thread-safe.
struct SecretStore {
  SecretStore(Path data_dir, std::unique_ptr<SecretBackend> values)
      : dir(std::move(data_dir)), backend(std::move(values)) {}

  /// Locked for the whole of a change, so that the index and the backend change together.
  Guarded<Path> dir;
  const std::unique_ptr<SecretBackend> backend;
};

/// An empty `value` deletes the secret. One that cannot be deleted stays in the index.
Result<> store_secret(SecretStore& store, std::string_view name, std::string_view value);

/// Stops at the first secret that cannot be deleted, and keeps the index for another try.
Result<> clear_secrets(SecretStore& store);

/// Moves the values of an older version's `secrets.json` into the backend and gives the number of
/// its entries. The file is wiped only once every value has been read back.
Result<size_t> migrate_plain_secrets(SecretStore& store);

// What the page may ask. Names that begin with "zub:" are the host's own, and are refused.
Result<std::optional<std::string>> get_secret(SecretStore& store, std::string_view name);
Result<> set_secret(SecretStore& store, std::string_view name, std::string_view value);

}  // namespace zub
