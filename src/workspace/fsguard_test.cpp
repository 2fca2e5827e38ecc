/*
 * Tests the path guard against real folders and links made by shell scripts. They check that
 * nothing is accepted before a folder is open, that spellings survive, and that detours by "..",
 * links or missing folders are refused with the right message.
 */
#include "workspace/fsguard.h"

#include "support/workspace_test.h"

namespace zub::test {
namespace {

using testing::StartsWith;
using Guard = WorkspaceTest;

TEST_F(Guard, RefusesEverythingUntilAWorkspaceIsOpen) {
  EXPECT_THAT(resolve_in_workspace(WorkspaceRoots(), root),
              FailsWith("permission denied: no workspace is open"));
}

TEST_F(Guard, OpeningReplacesTheRootAndAFailureKeepsIt) {
  shell("touch file; mkdir ../next; ln -s next ../link");
  // The spelling given back keeps the link and its slash, while the stored root is the folder
  // behind it, so paths through "next" are accepted afterwards.
  const std::string next = in_root("../link/");

  EXPECT_THAT(set_workspace_root(roots, in_root("file")),
              FailsWith("не папка: " + in_root("file")));
  EXPECT_THAT(set_workspace_root(roots, "/no/such"),
              FailsWith("cannot open workspace /no/such: No such file or directory (os error 2)"));
  // The explicit length keeps the zero byte and the "x" in the string.
  EXPECT_THAT(set_workspace_root(roots, std::string("/\0x", 3)), FailsWith(StartsWith("cannot")));
  EXPECT_THAT(resolve_in_workspace(roots, root), Succeeds());

  EXPECT_THAT(set_workspace_root(roots, next), Gives(next));
  EXPECT_THAT(resolve_in_workspace(roots, (dir / "next/new").string()), Succeeds());
  EXPECT_FALSE(resolve_in_workspace(roots, root));
}

TEST_F(Guard, AcceptsWhatLiesInsideAndKeepsItsSpelling) {
  shell("mkdir src; touch src/a; ln -s src alias");

  // "..a" is an ordinary name that merely begins with dots.
  for (const char* inside : {"", "src//./a", "src/new", "new/", "alias/a", "../proj/src", "..a"}) {
    const auto resolved = resolve_in_workspace(roots, in_root(inside));
    ASSERT_THAT(resolved, Succeeds()) << inside;
    EXPECT_EQ(resolved->string(), in_root(inside));
  }
}

TEST_F(Guard, NoSpellingGetsOutside) {
  shell(R"(mkdir -p ../proj2/deep; touch ../proj2/secret
           ln -s ../proj2 out; ln -s ../proj2/deep deep; ln -s ../proj2/secret secret
           ln -s ../proj2/gone dangling; ln -s loop loop)");

  // In "deep/../new" the link is followed before the step up, which leads to "../proj2/new".
  // Cancelling the names as text would wrongly give "new" inside the root.
  for (const char* escape :
       {"..", "../new", "../proj2/secret", "out", "out/secret", "out/new", "secret", "deep/../new",
        "dangling", "dangling/", "dangling/.", "loop"}) {
    EXPECT_THAT(resolve_in_workspace(roots, in_root(escape)),
                FailsWith("permission denied: path is outside the workspace: " + in_root(escape)));
  }

  // These have no place to judge: they are relative, empty, cut by a zero byte, or lack a parent
  // folder that can be resolved.
  for (const std::string& invalid :
       {std::string("src/a"), std::string(), in_root("missing/new"), in_root("missing/.."),
        in_root("missing/../../x"), in_root("dangling/new"), in_root({"secret\0x", 8})}) {
    EXPECT_THAT(resolve_in_workspace(roots, invalid), FailsWith("invalid path: " + invalid));
  }
}

}  // namespace
}  // namespace zub::test
