#include "platform/media_session.h"

#include <algorithm>
#include <vector>

#include "platform/linux/bus.h"

namespace zub::platform {
namespace {

constexpr std::string_view player_prefix = "org.mpris.MediaPlayer2.";
constexpr const char* player_path = "/org/mpris/MediaPlayer2";
constexpr const char* player_interface = "org.mpris.MediaPlayer2.Player";

struct BusCall {
  const char* destination;
  const char* path;
  const char* interface;
  const char* method;
  /// Floating, or null for none.
  GVariant* arguments = nullptr;
  /// Null takes a reply of any type.
  const char* reply_type = nullptr;
};

Result<OwnedVariant> ask(const Bus& bus, const BusCall& call, Duration limit) {
  ErrorSlot error;
  OwnedVariant reply(g_dbus_connection_call_sync(
      bus.get(), call.destination, call.path, call.interface, call.method, call.arguments,
      reinterpret_cast<const GVariantType*>(call.reply_type), G_DBUS_CALL_FLAGS_NO_AUTO_START,
      static_cast<int>(limit.count()), nullptr, error.out()));
  if (!reply) return fail(error.message());
  return reply;
}

Result<std::vector<std::string>> list_players(const Bus& bus) {
  // The bus itself always answers, however busy the machine.
  constexpr Duration bus_limit = 25s;
  const auto reply =
      ask(bus, {"org.freedesktop.DBus", "/", "org.freedesktop.DBus", "ListNames", nullptr, "(as)"},
          bus_limit);
  if (!reply) return fail(reply.error());

  const OwnedVariant list(g_variant_get_child_value(reply->get(), 0));
  const Owned<const char*, g_free> names(g_variant_get_strv(list.get(), nullptr));
  std::vector<std::string> players;
  for (const char** name = names.get(); *name != nullptr; ++name) {
    if (std::string_view(*name).starts_with(player_prefix)) players.emplace_back(*name);
  }
  std::sort(players.begin(), players.end());
  return players;
}

bool flag_in(GVariant* dictionary, const char* key) {
  gboolean value = FALSE;
  return g_variant_lookup(dictionary, key, "b", &value) && value;
}

/// A list of texts is joined. Players disagree on which of the two the artist is.
std::optional<std::string> text_in(GVariant* dictionary, const char* key) {
  std::string text;
  if (const char* one = nullptr; g_variant_lookup(dictionary, key, "&s", &one)) text = one;
  if (char** many = nullptr; g_variant_lookup(dictionary, key, "^a&s", &many)) {
    const Owned<char*, g_free> owner(many);
    text = OwnedText(g_strjoinv(", ", many)).get();
  }
  if (text.empty()) return std::nullopt;
  return text;
}

/// Nothing for a player that is stopped or silent.
std::optional<MediaSession> read_player(const Bus& bus, const std::string& name, Duration limit) {
  const auto reply = ask(bus,
                         {name.c_str(), player_path, "org.freedesktop.DBus.Properties", "GetAll",
                          g_variant_new("(s)", player_interface), "(a{sv})"},
                         limit);
  if (!reply) return std::nullopt;

  const OwnedVariant properties(g_variant_get_child_value(reply->get(), 0));
  const auto status = text_in(properties.get(), "PlaybackStatus");
  if (status != "Playing" && status != "Paused") return std::nullopt;

  const std::string instance = name.substr(player_prefix.size());
  MediaSession session{.address = name,
                       .source_app = instance.substr(0, instance.find(".instance")),
                       .playing = status == "Playing",
                       .capabilities = {.play = flag_in(properties.get(), "CanPlay"),
                                        .pause = flag_in(properties.get(), "CanPause"),
                                        .next = flag_in(properties.get(), "CanGoNext"),
                                        .previous = flag_in(properties.get(), "CanGoPrevious"),
                                        .seek = flag_in(properties.get(), "CanSeek")}};

  if (const OwnedVariant track{
          g_variant_lookup_value(properties.get(), "Metadata", G_VARIANT_TYPE_VARDICT)}) {
    session.title = text_in(track.get(), "xesam:title");
    session.artist = text_in(track.get(), "xesam:artist");
    session.album = text_in(track.get(), "xesam:album");
    session.capabilities.read_metadata = true;
  }
  return session;
}

const char* method_for(MediaCommand command) {
  switch (command) {
    case MediaCommand::play:
      return "Play";
    case MediaCommand::pause:
      return "Pause";
    case MediaCommand::toggle:
      return "PlayPause";
    case MediaCommand::next:
      return "Next";
    case MediaCommand::previous:
      return "Previous";
  }
  return "";
}

}  // namespace

std::string_view media_system_name() {
  return "mpris";
}

Result<std::optional<MediaSession>> current_media_session(Duration answer_limit) {
  const auto bus = session_bus();
  if (!bus) return fail(bus.error());
  const auto players = list_players(*bus);
  if (!players) return fail(players.error());

  std::optional<MediaSession> first_paused;
  for (const std::string& name : *players) {
    auto session = read_player(*bus, name, answer_limit);
    if (session && session->playing) return session;
    if (!first_paused) first_paused = std::move(session);
  }
  return first_paused;
}

Result<> send_media_command(const MediaSession& session, MediaCommand command,
                            Duration answer_limit) {
  const auto bus = session_bus();
  if (!bus) return fail(bus.error());

  const auto reply =
      ask(*bus, {session.address.c_str(), player_path, player_interface, method_for(command)},
          answer_limit);
  if (!reply) return fail(reply.error());
  return {};
}

}  // namespace zub::platform
