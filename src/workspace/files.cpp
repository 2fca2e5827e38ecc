/*
 * Carries out the file commands of a workspace. Each path goes through resolve_in_workspace first,
 * and the platform layer gets only what that returned. Deleting and renaming also turn the source
 * into a movable entry, since they act on the name itself and not on what a link leads to.
 */
#include "workspace/files.h"

#include "platform/entries.h"
#include "platform/files.h"

namespace zub {
namespace {

// Links are not followed, so a link whose target is gone still takes its name.
bool is_taken(const Path& path) {
  return platform::entry_kind(path, platform::Links::keep) != platform::EntryKind::missing;
}

Failure already_exists(std::string_view path) {
  return fail("уже существует: {}", path);
}

// Existence is checked first, so a missing path gets its own message. The path must have passed
// resolve_in_workspace already.
Result<Path> find_movable_entry(const WorkspaceRoots& roots, const Path& path) {
  if (!is_taken(path)) return fail("не найдено: {}", path.string());
  return locate_movable_entry(roots, path);
}

}  // namespace

Result<std::string> read_file(const WorkspaceRoots& roots, std::string_view path) {
  const auto file = resolve_in_workspace(roots, path);
  if (!file) return fail(file.error());
  return platform::read_utf8(*file);
}

Result<> write_file(const WorkspaceRoots& roots, std::string_view path, std::string_view content) {
  const auto file = resolve_in_workspace(roots, path);
  if (!file) return fail(file.error());
  return platform::write_safely(*file, content);
}

Result<> create_in_workspace(const WorkspaceRoots& roots, std::string_view path, bool is_dir) {
  const auto entry = resolve_in_workspace(roots, path);
  if (!entry) return fail(entry.error());
  // The message repeats the path as the caller gave it, not the resolved one.
  if (is_taken(*entry)) return already_exists(path);

  return is_dir ? platform::create_folder(*entry) : platform::create_empty_file(*entry);
}

Result<> delete_in_workspace(const WorkspaceRoots& roots, std::string_view path, bool to_trash) {
  const auto given = resolve_in_workspace(roots, path);
  if (!given) return fail(given.error());
  const auto entry = find_movable_entry(roots, *given);
  if (!entry) return fail(entry.error());

  if (!to_trash) return platform::remove_entry(*entry);
  const auto trashed = platform::move_to_trash(*entry);
  // A failed move to the trash is reported and never turns into a permanent deletion.
  if (!trashed) return fail("trash failed: {}", trashed.error());
  return {};
}

Result<> rename_in_workspace(const WorkspaceRoots& roots, std::string_view from,
                             std::string_view to) {
  const auto source = resolve_in_workspace(roots, from);
  if (!source) return fail(source.error());
  const auto target = resolve_in_workspace(roots, to);
  if (!target) return fail(target.error());

  // The source is checked before the target, so when the source is missing and the target is
  // taken, the missing source is reported.
  const auto entry = find_movable_entry(roots, *source);
  if (!entry) return fail(entry.error());
  if (is_taken(*target)) return already_exists(to);
  return platform::rename_entry(*entry, *target);
}

}  // namespace zub
