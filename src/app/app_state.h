#pragma once

#include "base/path.h"
#include "store/store.h"
#include "workspace/terminals.h"

namespace zub {

/// Its parts have a lock each, and no command holds two of them.
struct AppState {
  AppState(Path dir, Database database) : data_dir(std::move(dir)), db(std::move(database)) {}

  const Path data_dir;
  Store db;
  Terminals terminals;
};

}  // namespace zub
