#pragma once

#include "store/store.h"

namespace zub {

/// Its parts have a lock each, and no command holds two of them.
struct AppState {
  explicit AppState(Database database) : db(std::move(database)) {}

  Store db;
};

}  // namespace zub
