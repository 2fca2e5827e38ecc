/*
 * Tries the file commands on a real workspace, the folder "proj" inside a temporary one, so that a
 * test can also put things just outside the root. The shell prepares files and links, the commands
 * act on them, and the checks look at what is left on disk as well as at the answers. Refusals are
 * followed by such checks because an error alone doesn't prove that nothing was changed.
 */
#include "workspace/files.h"

#include "support/workspace_test.h"

namespace zub::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;
using Files = WorkspaceTest;

TEST_F(Files, AreCreatedWrittenRenamedAndDeleted) {
  EXPECT_THAT(create_in_workspace(roots, in_root("папка"), true), Succeeds());
  EXPECT_THAT(create_in_workspace(roots, in_root("папка/a"), false), Succeeds());
  EXPECT_THAT(read_file(roots, in_root("папка/a")), Gives(""));

  EXPECT_THAT(write_file(roots, in_root("папка/a"), "текст\r\n"), Succeeds());
  EXPECT_THAT(rename_in_workspace(roots, in_root("папка"), in_root("moved")), Succeeds());
  EXPECT_THAT(read_file(roots, in_root("moved/a")), Gives("текст\r\n"));

  EXPECT_THAT(delete_in_workspace(roots, in_root("moved"), false), Succeeds());
  // Hidden names are listed too, so a temporary file left behind by the write would show.
  EXPECT_EQ(shell("ls -A"), "");
}

TEST_F(Files, EveryCommandPassesTheGuard) {
  shell("echo in > inside; echo out > ../outside");
  const std::string outside = in_root("../outside");
  const auto is_refused = FailsWith(StartsWith("permission denied"));

  EXPECT_THAT(read_file(roots, outside), is_refused);
  // Empty content would wipe the file if the guard let it through, which the last check would
  // notice.
  EXPECT_THAT(write_file(roots, outside, ""), is_refused);
  EXPECT_THAT(create_in_workspace(roots, outside + "2", false), is_refused);
  EXPECT_THAT(delete_in_workspace(roots, outside, false), is_refused);
  EXPECT_THAT(rename_in_workspace(roots, outside, in_root("new")), is_refused);
  // The source is allowed here, so the refusal must come from the target.
  EXPECT_THAT(rename_in_workspace(roots, in_root("inside"), outside + "2"), is_refused);

  // No "outside2" appears, so neither the creation nor the rename took place.
  EXPECT_THAT(dir.names(), ElementsAre("outside", "proj"));
  EXPECT_EQ(dir.read("outside"), "out\n");
}

TEST_F(Files, TakenAndMissingNamesAreReported) {
  shell("echo a > a; echo b > b");
  const std::string taken = in_root("b");
  const std::string missing = in_root("missing");

  EXPECT_THAT(create_in_workspace(roots, taken, false), FailsWith("уже существует: " + taken));
  EXPECT_THAT(rename_in_workspace(roots, in_root("a"), taken),
              FailsWith("уже существует: " + taken));
  // Both names are wrong for a rename, and the missing source is the one reported.
  EXPECT_THAT(rename_in_workspace(roots, missing, taken), FailsWith("не найдено: " + missing));
  EXPECT_THAT(delete_in_workspace(roots, missing, true), FailsWith("не найдено: " + missing));
  EXPECT_EQ(shell("cat a b"), "a\nb\n");
}

TEST_F(Files, TheRootCannotBeMovedOrDeletedUnderAnySpelling) {
  // The folder has to exist for "src/.." to lead back to the root.
  shell("mkdir src");
  const auto is_refused = FailsWith("доступ запрещён: нельзя изменять корень проекта");

  for (const std::string& spelling : {root, in_root(""), in_root("."), in_root("src/..")}) {
    EXPECT_THAT(delete_in_workspace(roots, spelling, false), is_refused);
    // The new name is free and inside the workspace, so only the source can be the reason.
    EXPECT_THAT(rename_in_workspace(roots, spelling, in_root("src/new")), is_refused);
  }
}

TEST_F(Files, DeletingLeavesTheTargetsOfLinks) {
  // There is a link to a folder inside, a link to one outside that sits within a real folder, and
  // a link outside that leads into the workspace.
  shell(R"(mkdir kept holder ../out; touch kept/a ../out/b
           ln -s kept alias; ln -s ../../out holder/out; ln -s proj/kept ../entrance)");

  // The closing slash would normally lead through the link, but the link itself must go and "kept"
  // must stay.
  EXPECT_THAT(delete_in_workspace(roots, in_root("alias/"), false), Succeeds());
  // Removing the folder with its contents must not descend through the link in it.
  EXPECT_THAT(delete_in_workspace(roots, in_root("holder"), false), Succeeds());
  // Its target lies inside, but the entry to be deleted doesn't.
  EXPECT_THAT(delete_in_workspace(roots, in_root("../entrance"), false),
              FailsWith(HasSubstr("outside the workspace")));

  EXPECT_EQ(shell("ls . kept ../out"), ".:\nkept\n\n../out:\nb\n\nkept:\na\n");
  EXPECT_TRUE(dir.has("entrance"));
}

TEST_F(Files, TheTrashGetsTheEntryThatTheGuardSaw) {
  // Read without regard to the link, the path would name the victim outside.
  shell("mkdir -p a/b; ln -s a/b link; echo inside > victim; echo outside > ../victim");

  // The link leads to a/b, so the two steps up end in the workspace root. Shortened as text, the
  // same path would drop "link" and climb out of the root.
  EXPECT_THAT(delete_in_workspace(roots, in_root("link/../../victim"), true), Succeeds());

  EXPECT_FALSE(dir.has("proj/victim"));
  EXPECT_TRUE(dir.has("victim"));
  // The content tells which of the two files was moved. The trash is then emptied so that nothing
  // stays for another test.
  EXPECT_EQ(shell("cat $XDG_DATA_HOME/Trash/files/victim; rm -r $XDG_DATA_HOME/Trash"), "inside\n");
}

TEST_F(Files, PipesAndBinaryFilesAreRefused) {
  // Opening a pipe normally waits for its other end, so the commands must refuse it without
  // blocking.
  shell(R"(mkfifo pipe; printf '\xff' > binary)");

  EXPECT_FALSE(read_file(roots, in_root("pipe")));
  EXPECT_FALSE(write_file(roots, in_root("pipe"), "text"));
  EXPECT_THAT(read_file(roots, in_root("binary")), FailsWith(HasSubstr("valid UTF-8")));
}

}  // namespace
}  // namespace zub::test
