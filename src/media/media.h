#pragma once

#include <memory>

#include "base/json.h"
#include "media/adapter.h"

namespace zub {

struct MediaState {
  explicit MediaState(std::unique_ptr<MediaAdapter> chosen) : adapter(std::move(chosen)) {}

  const std::unique_ptr<MediaAdapter> adapter;
};

/// The demo player when ZUB_MEDIA_MOCK is exactly "1", else the desktop's.
std::unique_ptr<MediaAdapter> select_media_adapter();

Result<std::optional<MediaSnapshot>> media_snapshot(const MediaState& media);
Result<> media_command(const MediaState& media, std::string_view command);

void to_json(OrderedJson& json, const MediaSnapshot& snapshot);

}  // namespace zub
