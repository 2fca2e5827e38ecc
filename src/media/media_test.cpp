/*
 * Walks the demo player through its commands by way of the public media functions, and checks that
 * an unknown command fails.
 */
#include "media/media.h"

#include "media/mock_adapter.h"
#include "support/matchers.h"

namespace zub::test {
namespace {

TEST(Media, TheDemoPlayerGoesRoundItsTracks) {
  const MediaState media(std::make_unique<MockMediaAdapter>());
  // Each row gives the state after its command, and the rows build on each other. The player
  // begins stopped at the first track, so previous wraps round to the third, and changing tracks
  // leaves playing as it was.
  const std::tuple<std::string_view, std::string, bool> steps[] = {
      {"previous", "Mock Track Three", false}, {"toggle", "Mock Track Three", true},
      {"next", "Mock Track One", true},        {"play", "Mock Track One", true},
      {"pause", "Mock Track One", false},      {"next", "Mock Track Two", false},
  };
  for (const auto& [command, title, playing] : steps) {
    ASSERT_THAT(media_command(media, command), Succeeds());

    const auto session = media_snapshot(media).value().value().session;
    EXPECT_EQ(session.title, title) << command;
    EXPECT_EQ(session.playing, playing) << command;
  }

  EXPECT_THAT(media_command(media, "Play"), FailsWith("неизвестная медиакоманда: Play"));
}

}  // namespace
}  // namespace zub::test
