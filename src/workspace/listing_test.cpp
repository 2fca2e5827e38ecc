/*
 * Checks the order, the skipped names, the spelling of paths and the errors of a folder listing,
 * using real entries.
 */
#include "workspace/listing.h"

#include "support/workspace_test.h"

namespace zub::test {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::HasSubstr;
using Listing = WorkspaceTest;

TEST_F(Listing, PutsFoldersFirstAndOrdersNamesWithoutRegardToCase) {
  shell(R"(mkdir node_modules Node_modules Target src .git; ln -s src link; ln -s gone dangling
           touch target B.txt a.txt .env Яблоко арбуз $'bad\xff')");

  const auto listing = list_dir(roots, root);
  std::vector<std::string> shown;
  for (const DirEntry& entry : listing.value()) {
    shown.push_back(entry.name + (entry.is_dir ? "/" : ""));
  }

  // The skipped names are matched with their exact case, so "Target" stays while the file "target"
  // goes. Without lowering, the capital "Я" would sort before "арбуз".
  EXPECT_THAT(shown, ElementsAre("link/", "Node_modules/", "src/", "Target/", ".env", "a.txt",
                                 "B.txt", "bad\uFFFD", "dangling", "арбуз", "Яблоко"));
}

TEST_F(Listing, KeepsTheCallersSpellingAndReportsWhatItCannotList) {
  shell("mkdir src; touch src/a; ln -s src link; mkfifo pipe");

  EXPECT_THAT(list_dir(roots, in_root("link")),
              Gives(ElementsAre(FieldsAre("a", in_root("link/a"), false))));
  // The guard accepts the pipe, as it lies inside, and the error comes from reading it as a
  // folder.
  EXPECT_THAT(list_dir(roots, in_root("pipe")), FailsWith("Not a directory (os error 20)"));
  EXPECT_THAT(list_dir(roots, in_root("..")), FailsWith(HasSubstr("outside the workspace")));
}

}  // namespace
}  // namespace zub::test
