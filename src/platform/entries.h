#pragma once

#include <string>
#include <vector>

#include "base/path.h"
#include "base/result.h"

// The entries of folders: finding, listing, making, moving and removing them.
namespace zub::platform {

/// The characters at which the system parts the names of a path. Any other is part of a name.
extern const char* const path_separators;

enum class EntryKind { missing, file, folder, link, other };
enum class Links { follow, keep };

struct Entry {
  std::string name;
  /// Of the entry itself, not of what it links to.
  EntryKind kind;
};

/// The absolute path with every link resolved. Only what exists has one.
Result<Path> canonical_path(const Path& path);

/// `missing` also when the entry cannot be examined.
EntryKind entry_kind(const Path& path, Links links);

/// Sorted by the bytes of the names.
Result<std::vector<Entry>> read_folder(const Path& folder);

// These three fail when the new name is taken, however late that happened.
Result<> create_empty_file(const Path& file);
Result<> create_folder(const Path& folder);
Result<> rename_entry(const Path& from, const Path& to);

/// Removes a folder with all that is in it, and a link without touching its target.
Result<> remove_entry(const Path& path);

/// `path` must have no ".." in it: the desktop would drop it without regard to links.
Result<> move_to_trash(const Path& path);

}  // namespace zub::platform
