/*
 * Builds skill folders in a temporary directory and checks which skills are listed, in what order,
 * and which paths may be read.
 */
#include "workspace/skills.h"

#include "base/utf8.h"
#include "support/matchers.h"
#include "support/temp_dir.h"

namespace zub::test {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;
using testing::ResultOf;
using testing::StartsWith;

class Skills : public testing::Test {
 protected:
  std::string add_skill(const Path& folder, std::string_view name) const {
    return dir.write(folder / "SKILL.md", fmt::format("---\nname: {}\ndescription: d\n---", name));
  }

  TempDir dir;
  Path data_dir = dir / "data";
  std::string workspace = dir / "proj";
};

TEST_F(Skills, TheWorkspaceComesFirstAndHidesLaterOnesOfTheSameName) {
  // Neither folder exists yet, and that is an empty list, not an error.
  EXPECT_THAT(skills_list(data_dir, workspace), IsEmpty());
  // Both workspace skills are named "review". The one in folder "Z" wins over the one in "a", so
  // capitals go before small letters here.
  const auto winner = add_skill("proj/.zub/skills/Z", "review");
  add_skill("proj/.zub/skills/a", "review");
  const auto hidden = add_skill("data/skills/review", "review");
  // A folder whose name begins with a dot is listed like the others.
  const auto own = add_skill("data/skills/.deploy", "deploy");
  dir.write("data/skills/plain/SKILL.md", "no front matter");

  EXPECT_THAT(skills_list(data_dir, workspace),
              ElementsAre(FieldsAre("review", "d", winner, "workspace"),
                          FieldsAre("deploy", "d", own, "user")));
  // Without a workspace nothing hides the user's own "review", so it shows up again.
  EXPECT_THAT(
      skills_list(data_dir, std::nullopt),
      ElementsAre(FieldsAre("deploy", "d", own, "user"), FieldsAre("review", "d", hidden, "user")));
}

TEST_F(Skills, ReadingIsCutByCharacters) {
  std::string text;
  for (int count = 0; count < 70'000; ++count) text += "я";
  // Lies two folders deep. Listing looks just one level down, but reading takes a SKILL.md at any
  // depth below a root.
  const std::string file = dir.write("proj/.zub/skills/deep/er/SKILL.md", text);

  EXPECT_THAT(skill_read(data_dir, workspace, file), Gives(ResultOf(count_chars, 64'000)));
}

TEST_F(Skills, ReadingIsConfinedToSkillFilesInTheTwoFolders) {
  // "skills2" begins with the letters of "skills", so comparing the paths as plain strings would
  // take it for a part of that folder.
  const auto outside = add_skill("data/skills2", "a");
  const std::string notes = dir.write("data/skills/a/notes.md", "");
  const std::string link = dir / "data/skills/a/SKILL.md";
  // The link itself lies in a skills folder, but its target does not, and the target decides.
  std::filesystem::create_symlink(outside, link);

  EXPECT_THAT(skill_read(data_dir, {}, outside), FailsWith("путь навыка вне папок навыков"));
  EXPECT_THAT(skill_read(data_dir, {}, link), FailsWith("путь навыка вне папок навыков"));
  EXPECT_THAT(skill_read(data_dir, {}, notes), FailsWith("это не SKILL.md"));
  EXPECT_THAT(skill_read(data_dir, {}, "/no/SKILL.md"), FailsWith(StartsWith("skill not found: ")));
}

TEST_F(Skills, TheUsersFolderIsCreatedOnDemand) {
  EXPECT_THAT(skills_dir(data_dir), Gives((data_dir / "skills").string()));
  EXPECT_TRUE(dir.has("data/skills"));
  // The data folder is a regular file here, so no folder can be made in it.
  EXPECT_FALSE(skills_dir(dir.write("file", "")));
}

}  // namespace
}  // namespace zub::test
