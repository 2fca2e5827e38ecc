#pragma once

#include "secrets/secret_store.h"
#include "store/store.h"

namespace zub {

/// Empties the store and deletes every named secret, the account key among them. A store that
/// fails is reported, and does not save the secrets.
Result<> clear_all_data(Store& store, SecretStore& secrets);

}  // namespace zub
