/*
 * Imitates a player with a fixed list of tracks. The only state is a track index and a playing
 * flag behind one lock: commands change them, and snapshots turn them into a session.
 */
#include "media/mock_adapter.h"

#include <array>

namespace zub {
namespace {

struct Track {
  const char* title;
  const char* artist;
};

// The index wraps by the size of this array, so tracks can be added without touching the commands.
// It must not become empty, since the size is a divisor and the index starts at 0.
constexpr std::array tracks = {
    Track{"Mock Track One", "Demo Artist"},
    Track{"Mock Track Two", "Demo Artist"},
    Track{"Mock Track Three", "Another Demo"},
};

}  // namespace

Result<std::optional<MediaSnapshot>> MockMediaAdapter::snapshot() {
  // Copied under the lock, which is released at once, so the title, artist and playing flag belong
  // to the same moment.
  const Player player = *player_.lock();
  return MediaSnapshot{
      .adapter = name(),
      .mock = true,
      .session = {.source_app = name(),
                  .title = tracks[player.track].title,
                  .artist = tracks[player.track].artist,
                  .playing = player.playing,
                  .capabilities = {.read_metadata = true,
                                   .play = true,
                                   .pause = true,
                                   .next = true,
                                   .previous = true}},
  };
}

Result<> MockMediaAdapter::command(MediaCommand command) {
  auto player = player_.lock();
  switch (command) {
    case MediaCommand::play:
      player->playing = true;
      break;
    case MediaCommand::pause:
      player->playing = false;
      break;
    case MediaCommand::toggle:
      player->playing = !player->playing;
      break;
    case MediaCommand::next:
      player->track = (player->track + 1) % tracks.size();
      break;
    case MediaCommand::previous:
      // The size is added before 1 is taken away because the index is unsigned. From track 0 of 3
      // this gives (0 + 3 - 1) % 3 = 2, the last one.
      player->track = (player->track + tracks.size() - 1) % tracks.size();
      break;
  }
  return {};
}

}  // namespace zub
