#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/json.h"

// What the service answers, read from JSON of any shape.
namespace zub {

/// Each value is passed on as the service gave it, or is null.
struct DiskInfo {
  Json total_space;
  Json used_space;
  Json user;
};

struct DiskItem {
  std::string name;
  std::string path;
  bool is_dir;
  std::optional<uint64_t> size;
  std::optional<std::string> modified;
};

void to_json(OrderedJson& json, const DiskInfo& info);
void to_json(OrderedJson& json, const DiskItem& item);

DiskInfo read_disk_info(const Json& answer);
std::vector<DiskItem> read_disk_items(const Json& answer);

/// Should the service quote `token` in `body`, it is left out.
std::string yadisk_error_text(int status, std::string_view body, std::string_view token);

}  // namespace zub
