/*
 * Reads the disk service's JSON answers into records, writes those records out as JSON, and puts
 * its failures into words. The readers look fields up through `member` and `text_member`, so one
 * odd field does not discard an answer: an item without a textual name is still listed, with an
 * empty name. Error texts take their detail from `error_detail`, which masks the token before
 * anything is returned.
 */
#include "yadisk/records.h"

#include "base/text.h"
#include "base/utf8.h"
#include "net/http_status.h"

namespace zub {
namespace {

DiskItem read_disk_item(const Json& source) {
  DiskItem item{.name = std::string(text_member(source, "name").value_or("")),
                .path = std::string(text_member(source, "path").value_or("")),
                .is_dir = text_member(source, "type") == "dir"};

  const Json& size = member(source, "size");
  // A negative, fractional or textual size leaves `size` unset, which keeps "unknown" apart from a
  // size of 0.
  if (size.is_number_unsigned()) item.size = size.get<uint64_t>();
  if (const auto modified = text_member(source, "modified")) item.modified = *modified;
  return item;
}

std::string error_detail(std::string_view body, std::string_view token) {
  constexpr size_t max_quoted_chars = 200;
  const auto without_token = [&](std::string_view text) {
    // An empty token matches at every position of a text, so it must not be searched for.
    return token.empty() ? std::string(text) : replace_all(text, token, "***");
  };

  if (const auto answer = parse_json(body)) {
    for (const char* name : {"message", "description"}) {
      if (const auto text = text_member(*answer, name)) return without_token(*text);
    }
  }
  // Masking comes before the cut. In the other order a token lying across the 200th character
  // would lose its end, no longer match, and show its beginning.
  return std::string(take_chars(without_token(body), max_quoted_chars));
}

}  // namespace

void to_json(OrderedJson& json, const DiskInfo& info) {
  json = {{"total_space", info.total_space}, {"used_space", info.used_space}, {"user", info.user}};
}

void to_json(OrderedJson& json, const DiskItem& item) {
  json = {{"name", item.name},
          {"path", item.path},
          {"is_dir", item.is_dir},
          {"size", item.size},
          {"modified", item.modified}};
}

DiskInfo read_disk_info(const Json& answer) {
  const Json& user = member(answer, "user");
  // `display_name` wins whenever the key is present, even with an empty value; `login` serves only
  // when the key is missing.
  return {member(answer, "total_space"), member(answer, "used_space"),
          member(user, user.contains("display_name") ? "display_name" : "login")};
}

std::vector<DiskItem> read_disk_items(const Json& answer) {
  std::vector<DiskItem> items;
  for (const Json& item : array_member(member(answer, "_embedded"), "items")) {
    items.push_back(read_disk_item(item));
  }
  return items;
}

std::string yadisk_error_text(int status, std::string_view body, std::string_view token) {
  const std::string detail = error_detail(body, token);
  switch (status) {
    case http_status::unauthorized:
      return "Yandex Disk: unauthorized (token invalid or expired): " + detail;
    case http_status::not_found:
      return "Yandex Disk: not found: " + detail;
    case http_status::conflict:
      return "Yandex Disk: conflict (already exists?): " + detail;
    default:
      return fmt::format("Yandex Disk HTTP {}: {}", status, detail);
  }
}

}  // namespace zub
