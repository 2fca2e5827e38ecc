/*
 * Turns files dropped on a window into one event for the page, with the drop's position and the
 * files' contents in base64. Reading runs on its own thread, since up to 20 files of 8 MiB would
 * stall the window.
 */
#include "app/dropped_files.h"

#include "base/crypto.h"
#include "base/log.h"
#include "base/tasks.h"
#include "platform/files.h"

namespace zub {
namespace {

constexpr size_t max_files = 20;

/// One byte more than the page takes of a picture, so that it can tell one that is too large.
constexpr size_t max_bytes = 8 * 1024 * 1024 + 1;

Result<std::string> read_start(const Path& file) {
  std::string start;
  std::string buffer;
  const auto read = platform::read_in_blocks(file, buffer, [&](std::string_view block, bool) {
    // Takes what still fits, so `start` stops at exactly 8388609 bytes however large the blocks
    // are.
    start += block.substr(0, max_bytes - start.size());
    // An empty result ends the reading once the limit is reached, so the rest of a huge file is
    // not read.
    return start.size() < max_bytes ? std::optional<size_t>(0) : std::nullopt;
  });
  if (!read) return fail(read.error());
  return start;
}

Json describe(const platform::FileDrop& drop) {
  Json files = Json::array();
  for (const auto& [path, media_type] : drop.files) {
    const auto content = read_start(path);
    if (!content) {
      log_line("dropped file not read: {}", content.error());
      continue;
    }
    files.push_back({{"name", path.filename().string()},
                     {"type", media_type},
                     {"base64", to_base64(*content)}});
    // Counted after reading, so an unreadable file does not use up a place.
    if (files.size() == max_files) break;
  }
  return {{"x", drop.x}, {"y", drop.y}, {"files", std::move(files)}};
}

}  // namespace

void send_dropped_files(const std::shared_ptr<Channel>& channel, platform::FileDrop drop) {
  // The thread holds its own share of the channel and its own copy of the drop, so neither depends
  // on the caller.
  ignore_failure(start_thread(
      [channel, drop = std::move(drop)] { channel->emit("files-dropped", describe(drop)); }));
}

}  // namespace zub
