#pragma once

#include <optional>
#include <string>

#include "base/result.h"
#include "base/time.h"

// The players that publish themselves to the desktop. Nothing is remembered between calls, and a
// player gets `answer_limit` for each question. Thread-safe.
namespace zub::platform {

/// The name of the mechanism, as the music widget shows it.
std::string_view media_system_name();

enum class MediaCommand { play, pause, toggle, next, previous };

struct MediaCapabilities {
  bool read_metadata = false;
  bool play = false;
  bool pause = false;
  bool next = false;
  bool previous = false;
  bool seek = false;
};

struct MediaSession {
  /// Where commands for it go.
  std::string address;
  std::string source_app;
  /// Absent rather than empty.
  std::optional<std::string> title;
  std::optional<std::string> artist;
  std::optional<std::string> album;
  bool playing = false;
  MediaCapabilities capabilities;
};

/// A playing player, else a paused one. One that does not answer is passed over.
Result<std::optional<MediaSession>> current_media_session(Duration answer_limit);

Result<> send_media_command(const MediaSession& session, MediaCommand command,
                            Duration answer_limit);

}  // namespace zub::platform
