#pragma once

#include <optional>
#include <string>

#include "platform/media_session.h"

namespace zub {

using platform::MediaCommand;

struct MediaSnapshot {
  std::string adapter;
  bool mock = false;
  platform::MediaSession session;
};

/// Where the music widget learns what plays. Implementations are thread-safe.
class MediaAdapter {
 public:
  virtual ~MediaAdapter() = default;

  virtual std::string name() const = 0;
  /// Nothing when no session is active.
  virtual Result<std::optional<MediaSnapshot>> snapshot() = 0;
  virtual Result<> command(MediaCommand command) = 0;
};

}  // namespace zub
