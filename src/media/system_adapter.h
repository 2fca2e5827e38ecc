#pragma once

#include "media/adapter.h"

namespace zub {

/// The desktop's current player, which may be another one at each call.
class SystemMediaAdapter final : public MediaAdapter {
 public:
  explicit SystemMediaAdapter(Duration answer_limit = 1s) : answer_limit_(answer_limit) {}

  std::string name() const override { return std::string(platform::media_system_name()); }
  Result<std::optional<MediaSnapshot>> snapshot() override;
  Result<> command(MediaCommand command) override;

 private:
  const Duration answer_limit_;
};

}  // namespace zub
