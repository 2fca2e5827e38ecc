/*
 * Passes snapshots and commands on to the desktop's current media session. No session is kept
 * between calls, so each call asks the platform anew, and a command goes to the session just found
 * only if that one offers it.
 */
#include "media/system_adapter.h"

namespace zub {
namespace {

/// A player silently ignores what it does not offer, so its refusal has to be read beforehand.
bool accepts(const platform::MediaSession& session, MediaCommand command) {
  const auto& offers = session.capabilities;
  switch (command) {
    case MediaCommand::play:
      return offers.play;
    case MediaCommand::pause:
      return offers.pause;
    case MediaCommand::toggle:
      // Players offer no toggle of their own, so what counts is the action it would amount to now.
      return session.playing ? offers.pause : offers.play;
    case MediaCommand::next:
      return offers.next;
    case MediaCommand::previous:
      return offers.previous;
  }
  return false;
}

}  // namespace

Result<std::optional<MediaSnapshot>> SystemMediaAdapter::snapshot() {
  const auto current = platform::current_media_session(answer_limit_);
  if (!current) return fail(current.error());
  // Having no session is an ordinary, empty result here, while for a command it is an error.
  if (!*current) return std::nullopt;
  return MediaSnapshot{.adapter = name(), .session = **current};
}

Result<> SystemMediaAdapter::command(MediaCommand command) {
  // This query and the sending each get the whole limit, so with the default of 1 s a command is
  // allowed 2 s in all.
  const auto current = platform::current_media_session(answer_limit_);
  if (!current) return fail(current.error());
  if (!*current) return fail("no active media session");
  if (!accepts(**current, command)) return fail("источник медиа отклонил команду");
  return platform::send_media_command(**current, command, answer_limit_);
}

}  // namespace zub
