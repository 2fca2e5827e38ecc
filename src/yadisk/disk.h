#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/result.h"
#include "base/time.h"
#include "workspace/fsguard.h"
#include "yadisk/records.h"

namespace zub {

struct YadiskOptions {
  std::string rest_base = "https://cloud-api.yandex.net/v1/disk";
  /// For each request, the one that carries the file included.
  Duration time_limit = 60s;
};

/// Nothing when no token is stored.
Result<std::optional<DiskInfo>> yadisk_info(const YadiskOptions& options = {});

/// The first 200 entries of a folder on the Disk.
Result<std::vector<DiskItem>> yadisk_list(std::string_view path, const YadiskOptions& options = {});

/// Copies a file of the workspace to the Disk. Replaces nothing there and creates no folder.
Result<> yadisk_upload(const WorkspaceRoots& roots, std::string_view local, std::string_view remote,
                       const YadiskOptions& options = {});

/// "disk:/a/b" from "a/b", "/a/b" or "disk:/a/b". Refuses a ".." segment.
Result<std::string> to_disk_path(std::string_view path);

}  // namespace zub
