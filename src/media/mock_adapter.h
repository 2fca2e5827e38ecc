#pragma once

#include "base/guarded.h"
#include "media/adapter.h"

namespace zub {

/// A demo player with three tracks, connected to nothing.
class MockMediaAdapter final : public MediaAdapter {
 public:
  std::string name() const override { return "mock"; }
  Result<std::optional<MediaSnapshot>> snapshot() override;
  Result<> command(MediaCommand command) override;

 private:
  struct Player {
    size_t track = 0;
    bool playing = false;
  };

  Guarded<Player> player_;
};

}  // namespace zub
