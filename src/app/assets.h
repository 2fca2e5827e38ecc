#pragma once

#include <optional>
#include <span>
#include <string>

#include "platform/web_engine.h"

namespace zub {

struct AssetEntry {
  /// The path in the URL, with its leading slash.
  std::string_view asset_path;
  /// The whole file as one Brotli stream.
  std::string_view asset_data;
};

using AssetTable = std::span<const AssetEntry>;

/// The page's files, which the build compiles into the executable.
AssetTable embedded_assets();

/// Decodes afresh each time. Nothing when there is no such entry or it does not decode.
std::optional<std::string> lookup_asset(AssetTable assets, std::string_view key);

/// Answers a request to the local origin; a path that names no file gets the page itself.
platform::PageResponse serve_page_asset(AssetTable assets, std::string_view url);

}  // namespace zub
