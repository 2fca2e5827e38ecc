/*
 * Runs both clearings before looking at either result; if both fail, the store's error is
 * returned.
 */
#include "app/clear_all_data.h"

namespace zub {

Result<> clear_all_data(Store& store, SecretStore& secrets) {
  const auto store_cleared = clear_store(store);
  const auto secrets_cleared = clear_secrets(secrets);
  return store_cleared ? secrets_cleared : store_cleared;
}

}  // namespace zub
