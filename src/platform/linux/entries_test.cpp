#include "platform/entries.h"

#include "support/matchers.h"
#include "support/temp_dir.h"

namespace zub::test {
namespace {

using namespace platform;
using testing::HasSubstr;

TEST(Entries, ANameThatIsTakenIsNeverReplaced) {
  const TempDir dir;
  const Path first = dir.write("first", "1");
  const Path second = dir.write("second", "2");

  EXPECT_THAT(rename_entry(first, second), FailsWith(HasSubstr("File exists")));
  EXPECT_THAT(create_empty_file(second), FailsWith(HasSubstr("File exists")));
  EXPECT_EQ(dir.read("first") + dir.read("second"), "12");
}

TEST(Entries, MovingAFolderIntoItselfFailsAndLeavesNothing) {
  const TempDir dir;
  dir.write("folder/file", "");

  EXPECT_FALSE(rename_entry(dir / "folder", dir / "folder/inner"));
  EXPECT_FALSE(dir.has("folder/inner"));
}

}  // namespace
}  // namespace zub::test
