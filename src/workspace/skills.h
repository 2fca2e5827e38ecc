#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/json.h"
#include "base/path.h"
#include "base/result.h"

// A skill is a folder with a SKILL.md, under the workspace's .zub/skills or under "skills" in the
// application data folder.
namespace zub {

struct SkillInfo {
  std::string name;
  std::string description;
  /// Of its SKILL.md.
  std::string path;
  /// "workspace" or "user".
  std::string source;
};

void to_json(OrderedJson& json, const SkillInfo& skill);

/// The workspace's skills, then the user's. Of two with one name the first hides the second.
std::vector<SkillInfo> skills_list(const Path& data_dir,
                                   const std::optional<std::string>& workspace);

/// The start of a SKILL.md that really lies under one of the two folders.
Result<std::string> skill_read(const Path& data_dir, const std::optional<std::string>& workspace,
                               std::string_view path);

// These two create the user's skills folder when it is missing.
Result<std::string> skills_dir(const Path& data_dir);
Result<> skills_open(const Path& data_dir);

}  // namespace zub
