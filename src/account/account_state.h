#pragma once

#include "base/path.h"
#include "base/time.h"

namespace zub {

struct AccountLimits {
  /// For each request of a sign-in or a sign-out, from connecting to the end of its answer.
  Duration request = 10s;
  /// For the user to finish in the browser.
  Duration browser = 5min;
  Duration code_exchange = 20s;
  Duration site_cancel = 5s;
};

/// Nothing is cached: every operation reads the account file afresh.
struct AccountState {
  /// The application data folder.
  Path dir;
  AccountLimits limits;
};

}  // namespace zub
