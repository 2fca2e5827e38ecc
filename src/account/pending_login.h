#pragma once

#include <optional>
#include <string>

#include "base/guarded.h"
#include "base/time.h"

namespace zub {

struct BrowserLogin {
  std::string base_url;
  /// Tells this sign-in from every other.
  std::string state;
  std::string code_challenge;
  /// For the request that withdraws it on the site.
  Duration cancel_limit{};
};

/// The one browser sign-in that may be waiting for the user. Thread-safe.
class PendingBrowserLogin {
 public:
  /// Takes the place of the one before, which is withdrawn on the site.
  void begin(BrowserLogin login);

  /// Asks whichever sign-in is waiting to give up.
  void request_cancel();

  /// False once that sign-in has been replaced, or asked to give up.
  bool is_wanted(const std::string& state) const;

  /// Forgets the sign-in, unless another has replaced it. With `send_cancel` it is also withdrawn
  /// on the site, in the background.
  void finish(const std::string& state, bool send_cancel);

 private:
  struct Slot {
    std::optional<BrowserLogin> login;
    bool is_cancel_requested = false;

    bool holds(const std::string& state) const { return login && login->state == state; }
  };

  Guarded<Slot> slot_;
};

}  // namespace zub
