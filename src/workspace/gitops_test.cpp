/*
 * Runs the status and diff calls against real repositories built by shell scripts. The scripts
 * first commit a state, then change the work tree or the index, and the tests compare what the
 * page would receive. Later tests cover names that look like patterns, paths that lead outside,
 * programs named in the repository's own configuration, and a git process that dies midway.
 */
#include "workspace/gitops.h"

#include "support/workspace_test.h"

namespace zub::test {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::EndsWith;
using testing::FieldsAre;
using testing::HasSubstr;
using testing::Not;
using testing::UnorderedElementsAre;

class Git : public WorkspaceTest {
 protected:
  // Runs the script before adding everything, so that its files are in the commit. The name and
  // address are given on the command line, so the commit needs no user configuration. It also
  // works in a repository that exists already, as a second "git init" leaves its history alone.
  void commit_after(const std::string& script) const {
    shell(script + "; git init -q; git add -A; git -c user.name=a -c user.email=a@b commit -qm a");
  }
};

TEST_F(Git, StatusListsEachChangeOnceAndRelativeToTheFolder) {
  commit_after("mkdir ' src'; echo 1 > ' src/файл'; echo staged > old_name; echo 3 > was_here");
  // The second move happens only in the work tree, and "add -N" lets git pair it with the old
  // name. One rename is thus in the index and one in the work tree, and both letters trim to "R".
  shell(R"(echo 2 > ' src/файл'; touch $' src/new\nline' ' srcs'
           git mv old_name new_name; mv was_here now_here; git add -N now_here)");

  EXPECT_THAT(git_status(roots, root),
              Gives(UnorderedElementsAre(FieldsAre(" src/файл", "M"), FieldsAre("new_name", "R"),
                                         FieldsAre("now_here", "R"), FieldsAre(" srcs", "??"),
                                         FieldsAre(" src/new\nline", "??"))));
  // The prefix is " src/" with its slash, so " srcs" is left out.
  EXPECT_THAT(git_status(roots, in_root(" src")),
              Gives(ElementsAre(FieldsAre("файл", "M"), FieldsAre("new\nline", "??"))));
}

TEST_F(Git, StatusOutsideARepositoryGivesGitsOwnWords) {
  EXPECT_THAT(git_status(roots, root),
              FailsWith(AllOf(HasSubstr("not a git repository"), Not(EndsWith("\n")))));
}

TEST_F(Git, DiffShowsEveryKindOfChange) {
  // With no commit yet there is no HEAD to compare with, so the diff is taken from the index
  // alone.
  shell("git init -q; echo first > changed; git add changed");
  EXPECT_THAT(git_diff(roots, root, "changed"), Gives(EndsWith("\n+first\n")));

  commit_after("echo same > same; echo gone > removed");
  // This leaves one file changed with a byte that is not UTF-8, one gone from both index and disk,
  // and two untracked ones whose names resemble a parent step and standard input.
  shell(R"(printf '\xff\n' > changed; git rm -q removed; echo new > ..new; echo dash > ./-)");
  EXPECT_THAT(git_diff(roots, root, "changed"), Gives(EndsWith("\n-first\n+\uFFFD\n")));
  EXPECT_THAT(git_diff(roots, root, "same"), Gives(""));
  EXPECT_THAT(git_diff(roots, root, "removed"), Gives(EndsWith("\n-gone\n")));
  EXPECT_THAT(git_diff(roots, root, "..new"), Gives(EndsWith("\n+new\n")));
  EXPECT_THAT(git_diff(roots, root, "-"), Gives(EndsWith("\n+dash\n")));
}

TEST_F(Git, DiffTakesTheNameLiterally) {
  commit_after("touch i.tsx a.ts '*.ts'");
  // Read as patterns, "[id].tsx" would match "i.tsx" and "*.ts" would match "a.ts", and their
  // "other" would show up in the diff.
  shell("echo other | tee i.tsx a.ts; echo own | tee '[id].tsx' '*.ts'");

  for (const char* name : {"[id].tsx", "*.ts"}) {
    EXPECT_THAT(git_diff(roots, root, name),
                Gives(AllOf(HasSubstr("+own"), Not(HasSubstr("+other")))));
  }
}

TEST_F(Git, DiffReadsNothingOutsideAndNoPipe) {
  shell("git init -q; echo secret > ../secret; ln -s .. out; mkfifo pipe");

  for (const std::string rel : {"", "/etc/passwd", "../secret", "a/../b", "a\\..\\b", "a/.."}) {
    EXPECT_THAT(git_diff(roots, root, rel), FailsWith("недопустимый путь: " + rel));
  }
  // The text of this path has no step up, so it is the resolved parent folder that gives it away.
  EXPECT_THAT(git_diff(roots, root, "out/secret"), FailsWith(HasSubstr("outside the workspace")));
  // Opening a pipe that nobody writes to would block, so its kind is checked before git sees it.
  EXPECT_THAT(git_diff(roots, root, "pipe"), FailsWith("not a regular file"));
}

TEST_F(Git, RunsNoMonitorAndNoDiffToolThatTheRepositoryNames) {
  commit_after("touch file");
  shell(R"(echo more | tee file untracked
           git config core.fsmonitor 'touch ../monitor; :'
           git config diff.external 'touch ../tool; :')");

  EXPECT_THAT(git_status(roots, root), Succeeds());
  EXPECT_THAT(git_diff(roots, root, "file"), Gives(EndsWith("\n+more\n")));
  EXPECT_THAT(git_diff(roots, root, "untracked"), Gives(EndsWith("\n+more\n")));
  // Either program would have left a file beside the project folder.
  EXPECT_THAT(dir.names(), ElementsAre("proj"));
}

TEST_F(Git, ADiffThatIsKilledIsAnErrorAndNotAnEmptyDiff) {
  commit_after("touch file");
  // The converter kills its parent, which is git. Without the check for an exit code, the missing
  // output would look like a file without changes.
  shell(R"(echo more > file; echo 'file diff=fatal' > .gitattributes
           git config diff.fatal.textconv 'kill -9 $PPID; :')");

  EXPECT_THAT(git_diff(roots, root, "file"), FailsWith("git was ended by a signal"));
}

}  // namespace
}  // namespace zub::test
