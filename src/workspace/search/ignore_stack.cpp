/*
 * Keeps the rules as a chain of levels, one for each folder from the top of the file system down,
 * and asks them from the deepest up. The constructor loads the folders above the root; `entered`
 * then adds the root and, step by step, the folders below it. A level is not changed once a stack
 * holds it, so stacks can share it between threads. The place of the global file is looked up once
 * and shared by the stacks that come from one root.
 */
#include "workspace/search/ignore_stack.h"

#include <algorithm>
#include <mutex>
#include <optional>

#include "platform/files.h"
#include "workspace/search/git_excludes.h"

namespace zub {
namespace {

using platform::Entry;

constexpr std::string_view git_folder = ".git";
constexpr std::string_view git_rules_file = ".gitignore";
constexpr std::string_view plain_rules_file = ".ignore";

bool has_entry(const std::vector<Entry>& entries, std::string_view name) {
  return std::any_of(entries.begin(), entries.end(),
                     [&](const Entry& entry) { return entry.name == name; });
}

/// A folder above the root may be huge or closed to listing, so ask for the three names alone.
std::vector<Entry> entries_with_rules(const Path& folder) {
  std::vector<Entry> entries;
  for (const std::string_view name : {git_folder, git_rules_file, plain_rules_file}) {
    const auto kind = platform::entry_kind(folder / name, platform::Links::keep);
    if (kind != platform::EntryKind::missing) entries.push_back({std::string(name), kind});
  }
  return entries;
}

// A file that cannot be read counts as empty, and empty ones are not kept.
void add_rules(std::vector<IgnoreRules>& files, const Path& file) {
  IgnoreRules rules(platform::read_bytes(file).value_or(""));
  if (!rules.empty()) files.push_back(std::move(rules));
}

// A "!" rule ends the search too: its verdict is false, which is not the same as none.
std::optional<bool> first_verdict(const std::vector<IgnoreRules>& files,
                                  std::span<const std::string_view> names, bool is_folder) {
  for (const IgnoreRules& rules : files) {
    if (const auto verdict = rules.ignores(names, is_folder)) return verdict;
  }
  return std::nullopt;
}

}  // namespace

struct IgnoreStack::Level {
  std::shared_ptr<const Level> above;
  // Counts from 0 at the topmost folder and serves as an index in `ignores`.
  size_t depth = 0;
  std::string name;
  bool is_in_repository = false;
  bool is_repository_top = false;
  std::vector<IgnoreRules> plain_rules;
  /// The strongest first.
  std::vector<IgnoreRules> git_rules;
};

/// Looked up at the first repository, since that takes a run of git.
struct IgnoreStack::GlobalExcludes {
  // The first caller's folder decides for the others, which wait until the answer is there.
  const Path& file(const Path& dir) {
    std::call_once(once_, [&] { file_ = global_excludes_file(dir); });
    return file_;
  }

 private:
  std::once_flag once_;
  Path file_;
};

IgnoreStack::IgnoreStack(const Path& root) : global_excludes_(std::make_shared<GlobalExcludes>()) {
  // The parent of "/" is "/" itself, which would otherwise be entered here and again as the root.
  if (!root.has_relative_path()) return;
  // For "/home/u/proj" this enters "/", "/home" and "/home/u".
  Path folder;
  for (const Path& name : root.parent_path()) {
    folder /= name;
    *this = entered(folder, entries_with_rules(folder));
  }
}

IgnoreStack IgnoreStack::entered(const Path& folder, const std::vector<Entry>& entries) const {
  auto level = std::make_shared<Level>(Level{
      .above = top_,
      .depth = top_ ? top_->depth + 1 : 0,
      .name = folder.filename(),
      .is_repository_top = has_entry(entries, git_folder),
  });
  level->is_in_repository = level->is_repository_top || (top_ && top_->is_in_repository);

  if (has_entry(entries, plain_rules_file))
    add_rules(level->plain_rules, folder / plain_rules_file);
  if (level->is_in_repository && has_entry(entries, git_rules_file)) {
    add_rules(level->git_rules, folder / git_rules_file);
  }
  // These two go behind the folder's own .gitignore because the first verdict wins. They sit at
  // the repository's top, so deeper .gitignore files are asked before them.
  if (level->is_repository_top) {
    add_rules(level->git_rules, repository_exclude_file(folder));
    add_rules(level->git_rules, global_excludes_->file(folder));
  }

  IgnoreStack stack;
  stack.top_ = std::move(level);
  stack.global_excludes_ = global_excludes_;
  return stack;
}

bool IgnoreStack::ignores(std::string_view name, bool is_folder) const {
  const size_t depth = top_ ? top_->depth + 1 : 0;
  std::vector<const Level*> levels(depth);
  std::vector<std::string_view> names(depth + 1);
  for (const Level* level = top_.get(); level; level = level->above.get()) {
    levels[level->depth] = level;
    names[level->depth] = level->name;
  }
  names.back() = name;

  std::optional<bool> git_verdict;
  bool is_past_repository = false;
  // With the folders "/", "home" and "p" and the entry "x", index 3 asks the rules of "p" about
  // "x", and index 1 those of "/" about "home/p/x".
  for (size_t index = depth; index > 0; --index) {
    const Level& level = *levels[index - 1];
    const auto below = std::span(names).subspan(index);
    if (const auto verdict = first_verdict(level.plain_rules, below, is_folder)) return *verdict;

    // Goes on instead of stopping, because a .ignore further up still outranks a verdict from
    // git's files.
    if (git_verdict || is_past_repository) continue;
    git_verdict = first_verdict(level.git_rules, below, is_folder);
    // Set only after the top's own rules were asked, so that just the repositories around this one
    // are left out.
    is_past_repository = level.is_repository_top;
  }
  return git_verdict.value_or(false);
}

}  // namespace zub
