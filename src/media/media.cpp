/*
 * Joins the music widget's textual commands and JSON to whichever media adapter was chosen.
 * MediaState owns that adapter, and both snapshots and commands go through it. A command is parsed
 * first, so an unknown one never reaches the adapter.
 */
#include "media/media.h"

#include "media/mock_adapter.h"
#include "media/system_adapter.h"
#include "platform/environment.h"

namespace zub {
namespace {

// The match is exact and minds the case: Play is refused, and the error repeats it.
Result<MediaCommand> parse_media_command(std::string_view text) {
  if (text == "play") return MediaCommand::play;
  if (text == "pause") return MediaCommand::pause;
  if (text == "toggle") return MediaCommand::toggle;
  if (text == "next") return MediaCommand::next;
  if (text == "previous") return MediaCommand::previous;
  return fail("неизвестная медиакоманда: {}", text);
}

}  // namespace

std::unique_ptr<MediaAdapter> select_media_adapter() {
  if (platform::environment_variable("ZUB_MEDIA_MOCK") == "1") {
    return std::make_unique<MockMediaAdapter>();
  }
  return std::make_unique<SystemMediaAdapter>();
}

Result<std::optional<MediaSnapshot>> media_snapshot(const MediaState& media) {
  return media.adapter->snapshot();
}

// The state is const, but that covers only the pointer, so the command may still change the
// adapter behind it.
Result<> media_command(const MediaState& media, std::string_view command) {
  const auto parsed = parse_media_command(command);
  if (!parsed) return fail(parsed.error());
  return media.adapter->command(*parsed);
}

// The keys are a format of their own, written out by hand, so a field added to the session or its
// capabilities does not appear until it is listed here. There is no entry for toggle, which
// depends on play and pause.
void to_json(OrderedJson& json, const MediaSnapshot& snapshot) {
  const auto& session = snapshot.session;
  const auto& offers = session.capabilities;
  json = {{"adapter", snapshot.adapter},
          {"mock", snapshot.mock},
          {"source_app", session.source_app},
          {"title", session.title},
          {"artist", session.artist},
          {"album", session.album},
          {"playing", session.playing},
          {"capabilities",
           {{"read_metadata", offers.read_metadata},
            {"play", offers.play},
            {"pause", offers.pause},
            {"next", offers.next},
            {"previous", offers.previous},
            {"seek", offers.seek}}}};
}

}  // namespace zub
