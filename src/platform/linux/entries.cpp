#include "platform/entries.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include <dirent.h>
#include <fcntl.h>
#include <gio/gio.h>
#include <sys/stat.h>

#include "base/system_error.h"
#include "platform/linux/descriptor.h"
#include "platform/linux/glib.h"

namespace zub::platform {
namespace {

EntryKind kind_of(mode_t mode) {
  if (S_ISREG(mode)) return EntryKind::file;
  if (S_ISDIR(mode)) return EntryKind::folder;
  if (S_ISLNK(mode)) return EntryKind::link;
  return EntryKind::other;
}

}  // namespace

const char* const path_separators = "/";

Result<Path> canonical_path(const Path& path) {
  if (has_nul(path)) return fail_with_errno(EINVAL);
  const Owned<char, std::free> resolved(realpath(path.c_str(), nullptr));
  if (!resolved) return fail_with_errno();
  return Path(resolved.get());
}

EntryKind entry_kind(const Path& path, Links links) {
  struct stat status {};
  const int flags = links == Links::keep ? AT_SYMLINK_NOFOLLOW : 0;
  if (has_nul(path) || fstatat(AT_FDCWD, path.c_str(), &status, flags) != 0) {
    return EntryKind::missing;
  }
  return kind_of(status.st_mode);
}

Result<std::vector<Entry>> read_folder(const Path& folder) {
  if (has_nul(folder)) return fail_with_errno(EINVAL);
  const Owned<DIR, closedir> listing(opendir(folder.c_str()));
  if (!listing) return fail_with_errno();

  std::vector<Entry> entries;
  while (const dirent* entry = readdir(listing.get())) {
    const std::string_view name = entry->d_name;
    if (name == "." || name == "..") continue;

    // Most file systems give the kind with the name, which saves a call for each entry.
    const EntryKind kind = entry->d_type == DT_UNKNOWN ? entry_kind(folder / name, Links::keep)
                                                       : kind_of(DTTOIF(entry->d_type));
    entries.push_back({std::string(name), kind});
  }

  std::sort(entries.begin(), entries.end(),
            [](const Entry& left, const Entry& right) { return left.name < right.name; });
  return entries;
}

Result<> create_empty_file(const Path& file) {
  if (!open_path(file, O_CREAT | O_EXCL | O_WRONLY, DEFFILEMODE)) return fail_with_errno();
  return {};
}

Result<> create_folder(const Path& folder) {
  if (has_nul(folder)) return fail_with_errno(EINVAL);
  if (mkdir(folder.c_str(), ACCESSPERMS) != 0) return fail_with_errno();
  return {};
}

Result<> rename_entry(const Path& from, const Path& to) {
  if (has_nul(from) || has_nul(to)) return fail_with_errno(EINVAL);
  if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return {};
  if (errno != EINVAL) return fail_with_errno();

  // A network file system may lack that flag. Take the name first, then replace what took it.
  const bool is_folder = entry_kind(from, Links::keep) == EntryKind::folder;
  if (auto taken = is_folder ? create_folder(to) : create_empty_file(to); !taken) return taken;
  if (std::rename(from.c_str(), to.c_str()) == 0) return {};

  auto failure = fail_with_errno();
  std::remove(to.c_str());
  return failure;
}

Result<> remove_entry(const Path& path) {
  if (has_nul(path)) return fail_with_errno(EINVAL);
  std::error_code error;
  std::filesystem::remove_all(path, error);
  if (error) return fail(system_error_text(error));
  return {};
}

Result<> move_to_trash(const Path& path) {
  if (has_nul(path)) return fail_with_errno(EINVAL);
  const OwnedObject<GFile> file(g_file_new_for_path(path.c_str()));
  ErrorSlot error;
  if (!g_file_trash(file.get(), nullptr, error.out())) return fail(error.message());
  return {};
}

}  // namespace zub::platform
