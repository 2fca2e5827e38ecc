/*
 * Finds skills by the front matter of their SKILL.md and reads one back on request. Listing and
 * reading build their folders with the same function, so both look under the workspace first and
 * then in the user's data. Reading compares resolved paths, while listing gives paths as they were
 * put together. The user's folder is created when its path is asked for or it is to be opened, not
 * by listing.
 */
#include "workspace/skills.h"

#include <set>

#include "base/utf8.h"
#include "platform/entries.h"
#include "platform/files.h"
#include "platform/opener.h"
#include "workspace/front_matter.h"
#include "workspace/fsguard.h"

namespace zub {
namespace {

constexpr std::string_view skill_file_name = "SKILL.md";
constexpr size_t max_skill_chars = 64'000;

struct SkillRoot {
  Path path;
  std::string source;
};

Path user_skills_folder(const Path& data_dir) {
  return data_dir / "skills";
}

std::vector<SkillRoot> skill_roots(const Path& data_dir,
                                   const std::optional<std::string>& workspace) {
  std::vector<SkillRoot> roots;
  if (workspace && !workspace->empty()) {
    // The order is the precedence: `scan_skills` lets the first holder of a name win, so the
    // workspace has to stay ahead of the user.
    roots.push_back({Path(*workspace) / ".zub" / "skills", "workspace"});
  }
  roots.push_back({user_skills_folder(data_dir), "user"});
  return roots;
}

std::vector<SkillInfo> scan_skills(const std::vector<SkillRoot>& roots) {
  std::vector<SkillInfo> skills;
  std::set<std::string> names;
  for (const SkillRoot& root : roots) {
    const auto entries = platform::read_folder(root.path);
    // A root that cannot be read, such as one not created yet, adds nothing and does not end the
    // scan.
    if (!entries) continue;

    for (const auto& entry : *entries) {
      const Path file = root.path / entry.name / skill_file_name;
      // A SKILL.md that is missing or unreadable becomes empty text, so one stray entry does not
      // fail the whole list.
      const auto matter = parse_front_matter(platform::read_utf8(file).value_or(""));
      // The test for front matter comes first, so an entry without it claims no name. The name is
      // the one in the front matter; the folder may be called something else.
      if (!matter || !names.insert(matter->name).second) continue;
      skills.push_back(
          {matter->name, matter->description, to_valid_utf8(file.string()), root.source});
    }
  }
  return skills;
}

}  // namespace

void to_json(OrderedJson& json, const SkillInfo& skill) {
  json = {{"name", skill.name},
          {"description", skill.description},
          {"path", skill.path},
          {"source", skill.source}};
}

std::vector<SkillInfo> skills_list(const Path& data_dir,
                                   const std::optional<std::string>& workspace) {
  return scan_skills(skill_roots(data_dir, workspace));
}

Result<std::string> skill_read(const Path& data_dir, const std::optional<std::string>& workspace,
                               std::string_view path) {
  // Resolves links and ".." before any check, so the name and the place that are tested belong to
  // the file that is then read.
  const auto file = platform::canonical_path(path);
  if (!file) return fail("skill not found: {}", file.error());
  if (file->filename() != skill_file_name) return fail("это не SKILL.md");

  for (const SkillRoot& root : skill_roots(data_dir, workspace)) {
    const auto folder = platform::canonical_path(root.path);
    // The root is resolved too, or a root reached through a link would not match the resolved
    // file. A root that does not exist is passed over.
    if (!folder || !is_within(*file, *folder)) continue;

    const auto text = platform::read_utf8(*file);
    if (!text) return fail(text.error());
    // Counts characters, not bytes: 64,000 Cyrillic letters are 128,000 bytes and are all kept.
    return std::string(take_chars(*text, max_skill_chars));
  }
  return fail("путь навыка вне папок навыков");
}

Result<std::string> skills_dir(const Path& data_dir) {
  const Path folder = user_skills_folder(data_dir);
  if (auto created = platform::create_private_dir(folder); !created) return fail(created.error());
  return folder.string();
}

Result<> skills_open(const Path& data_dir) {
  // Goes through `skills_dir` so that the folder exists before the desktop is asked to show it.
  const auto folder = skills_dir(data_dir);
  if (!folder) return fail(folder.error());
  return platform::open_with_desktop(*folder);
}

}  // namespace zub
