#include "workspace/search/file_walk.h"

namespace zub {

using platform::EntryKind;

FileWalk::FileWalk(const Path& root) : root_(root), ignore_stack_(root) {
  enter(root, "");
}

void FileWalk::enter(const Path& folder, std::string prefix) {
  auto entries = platform::read_folder(folder);
  if (!entries) return;

  ignore_stack_.enter(folder, *entries);
  open_folders_.push_back({std::move(prefix), std::move(*entries)});
}

std::optional<std::string> FileWalk::next() {
  while (!open_folders_.empty()) {
    OpenFolder& folder = open_folders_.back();
    if (folder.next_entry == folder.entries.size()) {
      open_folders_.pop_back();
      ignore_stack_.leave();
      continue;
    }

    const platform::Entry& entry = folder.entries[folder.next_entry++];
    const bool is_folder = entry.kind == EntryKind::folder;
    if (!is_folder && entry.kind != EntryKind::file) continue;
    if (entry.name.starts_with('.') || ignore_stack_.ignores(entry.name, is_folder)) continue;

    std::string relative = folder.prefix + entry.name;
    if (!is_folder) return relative;
    enter(root_ / relative, relative + '/');
  }
  return std::nullopt;
}

}  // namespace zub
