/*
 * Lists one folder for the explorer. The path passes the workspace guard, the entries are read and
 * described, and a sorted map puts them in order before they are moved into the result.
 */
#include "workspace/listing.h"

#include <map>

#include "base/text.h"
#include "base/utf8.h"
#include "platform/entries.h"

namespace zub {
namespace {

using platform::EntryKind;

bool is_skipped(std::string_view name) {
  return name == "node_modules" || name == "target" || name == ".git";
}

DirEntry describe(const Path& folder, const platform::Entry& entry) {
  const Path path = folder / entry.name;
  // A link counts as what it leads to, so a dangling one is listed but not as a folder.
  const EntryKind kind = entry.kind == EntryKind::link
                             ? platform::entry_kind(path, platform::Links::follow)
                             : entry.kind;
  return {to_valid_utf8(entry.name), to_valid_utf8(path.string()), kind == EntryKind::folder};
}

}  // namespace

void to_json(OrderedJson& json, const DirEntry& entry) {
  json = {{"name", entry.name}, {"path", entry.path}, {"is_dir", entry.is_dir}};
}

Result<std::vector<DirEntry>> list_dir(const WorkspaceRoots& roots, std::string_view path) {
  const auto folder = resolve_in_workspace(roots, path);
  if (!folder) return fail(folder.error());
  const auto entries = platform::read_folder(*folder);
  if (!entries) return fail(entries.error());

  // Names that differ only in case, such as "A" and "a", share a key, and a plain map would drop
  // one of them.
  std::multimap<std::pair<bool, std::string>, DirEntry> sorted;
  for (const auto& entry : *entries) {
    if (is_skipped(entry.name)) continue;
    DirEntry described = describe(*folder, entry);
    // False sorts before true, so {false, "src"} comes ahead of {true, ".env"}.
    std::pair folders_first{!described.is_dir, to_lower(described.name)};
    sorted.emplace(std::move(folders_first), std::move(described));
  }

  std::vector<DirEntry> listing;
  listing.reserve(sorted.size());
  for (auto& [key, entry] : sorted) listing.push_back(std::move(entry));
  return listing;
}

}  // namespace zub
