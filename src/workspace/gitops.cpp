#include "workspace/gitops.h"

#include <algorithm>

#include "base/text.h"
#include "base/utf8.h"
#include "platform/entries.h"
#include "platform/files.h"

namespace zub {
namespace {

using platform::EntryKind;
using platform::Links;
using Arguments = std::vector<std::string>;

Failure complaint_of(const platform::RunOutcome& git) {
  return fail(std::string(trim(to_valid_utf8(git.err))));
}

/// Reads the output of `git status --porcelain=v1 -z`, keeping the paths that begin with `prefix`.
std::vector<GitStatusEntry> parse_git_status(std::string_view output, std::string_view prefix) {
  constexpr size_t status_size = 2;
  constexpr size_t path_start = 3;

  std::vector<GitStatusEntry> entries;
  bool is_source_path = false;
  for (const std::string_view piece : split(output, '\0')) {
    if (std::exchange(is_source_path, false) || piece.size() <= path_start) continue;

    const std::string_view status = piece.substr(0, status_size);
    std::string_view path = piece.substr(path_start);
    // A rename or copy is followed by the path that it came from.
    is_source_path = status.find_first_of("RC") != std::string_view::npos;
    if (!remove_prefix(path, prefix)) continue;
    entries.push_back({to_valid_utf8(path), to_valid_utf8(trim(status))});
  }
  return entries;
}

Result<bool> git_succeeds(const Path& dir, Arguments args) {
  const auto git = run_git(dir, std::move(args));
  if (!git) return fail(git.error());
  return git->exit_code == 0;
}

bool stays_below(std::string rel) {
  if (rel.empty() || Path(rel).is_absolute()) return false;
  std::replace(rel.begin(), rel.end(), '\\', '/');
  return !contains("/" + rel + "/", "/../");
}

/// The page reads git's own format, and the user's diff tool might wait in a window of its own.
Arguments plain_diff(std::initializer_list<std::string> operands) {
  Arguments args{"diff", "--no-color", "--no-ext-diff"};
  args.insert(args.end(), operands);
  return args;
}

/// Here git reads whatever the path leads to, so the guard has to look first.
Result<Arguments> untracked_diff(const WorkspaceRoots& roots, const Path& dir,
                                 const std::string& rel) {
  const Path file = dir / rel;
  const auto parent = resolve_in_workspace(roots, file.parent_path().string());
  if (!parent) return fail(parent.error());

  const EntryKind kind = platform::entry_kind(file, Links::follow);
  if (kind == EntryKind::folder || kind == EntryKind::other) return fail("not a regular file");

  // A lone dash would mean standard input.
  const std::string name = rel == "-" ? "./-" : rel;
  return plain_diff({"--no-index", "--", platform::null_device, name});
}

Result<Arguments> choose_diff(const WorkspaceRoots& roots, const Path& dir,
                              const std::string& rel) {
  const auto is_in_index = git_succeeds(dir, {"ls-files", "--error-unmatch", "--", rel});
  if (!is_in_index) return fail(is_in_index.error());

  // After a staged deletion the file is in neither place, and the last commit tells what it was.
  const bool is_on_disk = platform::entry_kind(dir / rel, Links::keep) != EntryKind::missing;
  if (!*is_in_index && is_on_disk) return untracked_diff(roots, dir, rel);

  const auto has_commit = git_succeeds(dir, {"rev-parse", "--verify", "-q", "HEAD"});
  if (!has_commit) return fail(has_commit.error());
  return plain_diff({*has_commit ? "HEAD" : "--cached", "--", rel});
}

}  // namespace

void to_json(OrderedJson& json, const GitStatusEntry& entry) {
  json = {{"path", entry.path}, {"status", entry.status}};
}

Result<platform::RunOutcome> run_git(const Path& dir, Arguments args) {
  // A folder that came in an archive could name any program as its monitor, and merely opening it
  // asks for the status.
  args.insert(args.begin(), {"-C", dir.string(), "-c", "core.fsmonitor=false"});
  auto git = platform::run_process({.program = "git",
                                    .args = std::move(args),
                                    .environment = {{"GIT_OPTIONAL_LOCKS", "0"},
                                                    {"GIT_TERMINAL_PROMPT", "0"},
                                                    {"GIT_LITERAL_PATHSPECS", "1"}}});
  if (!git) return fail("git not available: {}", git.error());
  if (!git->exit_code) return fail("git was ended by a signal");
  return git;
}

Result<std::vector<GitStatusEntry>> git_status(const WorkspaceRoots& roots, std::string_view root) {
  const auto dir = resolve_in_workspace(roots, root);
  if (!dir) return fail(dir.error());

  const auto status = run_git(*dir, {"status", "--porcelain=v1", "-z", "--untracked-files=all"});
  if (!status) return fail(status.error());
  if (status->exit_code != 0) return complaint_of(*status);

  const auto prefix = run_git(*dir, {"rev-parse", "--show-prefix"});
  if (!prefix) return fail(prefix.error());
  // A blank at the start belongs to a folder's name.
  return parse_git_status(status->out, trim_end(prefix->out));
}

Result<std::string> git_diff(const WorkspaceRoots& roots, std::string_view root,
                             std::string_view rel) {
  const auto dir = resolve_in_workspace(roots, root);
  if (!dir) return fail(dir.error());
  if (!stays_below(std::string(rel))) return fail("недопустимый путь: {}", rel);

  auto args = choose_diff(roots, *dir, std::string(rel));
  if (!args) return fail(args.error());
  const auto diff = run_git(*dir, std::move(*args));
  if (!diff) return fail(diff.error());

  // A diff outside the index exits with 1 when it finds differences.
  if (diff->exit_code > 1) return complaint_of(*diff);
  return to_valid_utf8(diff->out);
}

}  // namespace zub
