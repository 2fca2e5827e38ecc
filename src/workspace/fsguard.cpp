/*
 * Keeps the paths that callers hand in inside the open folders. Each check first resolves links to
 * find the real place, then compares that place with the roots, which are stored in canonical form
 * for this purpose. Reading and writing are judged by where a final link leads, moving and
 * removing by where the link itself sits. A root has to be set first, because with none open
 * nothing is accepted.
 */
#include "workspace/fsguard.h"

#include <algorithm>

#include "platform/entries.h"

namespace zub {
namespace {

using platform::canonical_path;
using platform::entry_kind;
using platform::EntryKind;
using platform::Links;

Failure invalid_path(const Path& path) {
  return fail("invalid path: {}", path.string());
}

Failure outside_workspace(const Path& path) {
  return fail("permission denied: path is outside the workspace: {}", path.string());
}

/// Drops a trailing "/" or "/.", behind which the system would follow a final link.
Path up_to_last_name(Path path) {
  // "a/b/" ends in an empty name and "a/b/." in a dot, and both become "a/b". The test for a
  // relative part ends the loop at "/", which is its own parent.
  while (path.has_relative_path() && (!path.has_filename() || path.filename() == ".")) {
    path = path.parent_path();
  }
  return path;
}

/// The canonical parent with the last name appended.
Result<Path> place_of_last_name(const Path& path) {
  const Path named = up_to_last_name(path);
  // A final ".." would slip through the comparison by names: "/w/.." begins with "/w" but lies
  // above it.
  if (!named.has_filename() || named.filename() == "..") return invalid_path(path);

  // The parent has to exist, so only the last name may be new.
  const auto parent = canonical_path(named.parent_path());
  if (!parent) return invalid_path(path);
  return *parent / named.filename();
}

/// Where reading or writing `path` would really lead.
Result<Path> destination_of(const Path& path) {
  if (auto canonical = canonical_path(path)) return canonical;

  // Writing through a link that leads nowhere would create its target, wherever that is.
  const bool is_dangling = entry_kind(up_to_last_name(path), Links::keep) == EntryKind::link;
  // A link that loops onto itself ends here too, since it has no canonical form either.
  if (is_dangling) return outside_workspace(path);
  return place_of_last_name(path);
}

bool is_within_any(const Path& path, const std::vector<Path>& folders) {
  return std::any_of(folders.begin(), folders.end(),
                     [&](const Path& folder) { return is_within(path, folder); });
}

Result<> guard_not_root(const WorkspaceRoots& roots, const Path& path) {
  const auto canonical = canonical_path(path);
  if (!canonical) return fail(canonical.error());

  const auto folders = roots.folders.lock();
  // A link that leads to a root is refused like the root, because the canonical form has followed
  // it.
  if (std::find(folders->begin(), folders->end(), *canonical) != folders->end()) {
    return fail("доступ запрещён: нельзя изменять корень проекта");
  }
  return {};
}

}  // namespace

bool is_within(const Path& path, const Path& folder) {
  // The folder's names run out before a difference appears only if the path begins with all of
  // them.
  return std::mismatch(folder.begin(), folder.end(), path.begin(), path.end()).first ==
         folder.end();
}

Result<std::string> set_workspace_root(WorkspaceRoots& roots, std::string_view path) {
  const auto folder = canonical_path(path);
  if (!folder) return fail("cannot open workspace {}: {}", path, folder.error());
  if (entry_kind(*folder, Links::follow) != EntryKind::folder) return fail("не папка: {}", path);

  *roots.folders.lock() = {*folder};
  return std::string(path);
}

Result<Path> resolve_in_workspace(const WorkspaceRoots& roots, std::string_view path) {
  const auto folders = roots.folders.lock();
  if (folders->empty()) return fail("permission denied: no workspace is open");

  Path given(path);
  // A relative path would depend on the process's current folder, and system calls would end the
  // name at a zero byte, checking less than was given.
  if (!given.is_absolute() || path.find('\0') != std::string_view::npos) return invalid_path(given);

  const auto destination = destination_of(given);
  if (!destination) return fail(destination.error());
  if (!is_within_any(*destination, *folders)) return outside_workspace(given);
  return given;
}

Result<Path> locate_movable_entry(const WorkspaceRoots& roots, const Path& path) {
  // The test below would let a root pass, since a folder is within itself.
  if (auto allowed = guard_not_root(roots, path); !allowed) return fail(allowed.error());

  auto place = place_of_last_name(path);
  if (place && !is_within_any(*place, *roots.folders.lock())) return outside_workspace(path);
  return place;
}

}  // namespace zub
