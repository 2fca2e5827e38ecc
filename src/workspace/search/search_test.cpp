/*
 * Runs searches over small trees written for each test and compares paths, line numbers and shown
 * text. The cases cover letter case, trimming, links, the cut of long lines, block boundaries and
 * the limit on hits.
 */
#include "workspace/search/search.h"

#include "support/workspace_test.h"

namespace zub::test {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;
using Search = WorkspaceTest;

TEST_F(Search, FindsLinesInAnyCaseAndKeepsTheLettersOfTheFile) {
  dir.write("proj/src/a.txt", "нет\r\n\u00A0 Привет, Мир \r\n\nпривет");
  shell("ln -s src link");
  const auto hits = ElementsAre(FieldsAre(in_root("link/a.txt"), 2, "Привет, Мир"),
                                FieldsAre(in_root("link/a.txt"), 4, "привет"));

  EXPECT_THAT(search(roots, in_root("link"), "ПРИВЕТ"), Gives(hits));
  EXPECT_THAT(search(roots, in_root("link/a.txt"), "ПРИВЕТ"), Gives(hits));
  EXPECT_THAT(search(roots, root, " "), Gives(SizeIs(1)));
  EXPECT_THAT(search(roots, root, "нет\r"), Gives(IsEmpty()));
  EXPECT_THAT(search(roots, root, ""), Gives(IsEmpty()));
  // The root is checked before the query, so even an empty query fails here.
  EXPECT_THAT(search(roots, in_root(".."), ""), FailsWith(HasSubstr("outside the workspace")));
}

TEST_F(Search, CutsAHitByCharacters) {
  std::string shown;
  for (int count = 0; count < 160; ++count) shown += "ж";
  // The query stands after the 160 characters that are shown, so a line can be a hit by text that
  // its cut no longer holds. Each "ж" takes two bytes, so the text is 320 bytes long.
  const std::string file = dir.write("proj/long", "  " + shown + "needle");

  EXPECT_THAT(search(roots, root, "needle"), Gives(ElementsAre(FieldsAre(file, 1, shown))));
}

TEST_F(Search, ReadsLargeFilesAcrossBlocksAndSkipsThoseThatAreNotText) {
  // The word lies across every boundary that a block of a round size could have.
  constexpr size_t boundary = 1024 * 1024;
  // The word begins three bytes before the boundary, which therefore falls inside its second
  // letter, "Г". As boundary - 3 line ends come first, it is on line boundary - 2.
  const std::string lines = dir.write("proj/lines", std::string(boundary - 3, '\n') + "ИГЛА\n");
  const std::string one_line = dir.write("proj/one_line", std::string(boundary - 3, ' ') + "игла");
  // The byte that is not UTF-8 comes long after the hit, and still the whole file must give
  // nothing.
  dir.write("proj/late_binary", "игла\n" + std::string(boundary, ' ') + "\xff");

  EXPECT_THAT(search(roots, root, "Игла"), Gives(ElementsAre(FieldsAre(lines, boundary - 2, "ИГЛА"),
                                                             FieldsAre(one_line, 1, "игла"))));
}

TEST_F(Search, GivesTheFirst500HitsOfTheWalkWhicheverThreadFindsThem) {
  // A folder's files come before its neighbours even where a name beside it ranks below '/'.
  std::vector<std::string> folders;
  // Makes 30 folders of 20 files with one hit each, 600 in all, so the limit has to cut. As plain
  // strings "d00.x/f00" would come before "d00/f00", because '.' is the byte below '/'.
  for (int number = 0; number < 15; ++number) {
    folders.push_back(fmt::format("d{:02}", number));
    folders.push_back(fmt::format("d{:02}.x", number));
  }
  for (const std::string& folder : folders) {
    for (int file = 0; file < 20; ++file)
      dir.write(fmt::format("proj/{}/f{:02}", folder, file), "hit");
  }
  // The first file is slow to read, so that later ones are done before it.
  dir.write("proj/d00/f00", std::string(500'000, '\n') + "hit");

  const auto hits = search(roots, root, "hit");

  ASSERT_THAT(hits, Gives(SizeIs(500)));
  for (size_t index = 0; index < hits->size(); ++index) {
    // Index 45, for instance, must be file f05 of folders[2], which is "d01".
    EXPECT_EQ((*hits)[index].path,
              in_root(fmt::format("{}/f{:02}", folders[index / 20], index % 20)));
  }
}

}  // namespace
}  // namespace zub::test
