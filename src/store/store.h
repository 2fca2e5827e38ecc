#pragma once

#include <optional>
#include <string>

#include "base/guarded.h"
#include "store/database.h"

namespace zub {

/// The local store: the page's own records, and the chat history of every workspace.
using Store = Guarded<Database>;

/// Opens `brivel.db` in `dir` and brings its tables up to date. A file that is no database is left
/// as it is.
Result<Database> open_store(const Path& dir, Duration busy_limit = 5s);

/// Nothing also when the store cannot be read.
std::optional<std::string> kv_get(Store& store, std::string_view key);

Result<> kv_set(Store& store, std::string_view key, std::string_view value);

/// Deletes every record and all history.
Result<> clear_store(Store& store);

}  // namespace zub
