#include "platform/autostart.h"

#include "platform/files.h"
#include "platform/process.h"
#include "support/desktop_test.h"
#include "support/matchers.h"
#include "support/temp_dir.h"
#include "support/waiting.h"

namespace zub::test {
namespace {

using namespace platform;

class Autostart : public DesktopTest {
 protected:
  TempDir dir;
  AutostartEntry entry{
      "dev.zub.test", "Test", dir / "a \"b\" $c `d` \\e/zub", {"--minimized", "5%f"}};
  Path file =
      Path(environment_variable("XDG_CONFIG_HOME").value_or("")) / "autostart/dev.zub.test.desktop";
};

TEST_F(Autostart, TheDesktopStartsTheProgramWhateverItsPath) {
  dir.write(entry.program, fmt::format("#!/bin/sh\necho \"$@\" > {}", (dir / "args").native()));
  std::filesystem::permissions(entry.program, std::filesystem::perms::owner_all);
  ASSERT_THAT(enable_autostart(entry), Succeeds());

  const auto launched = run_process({"gio", {"launch", file}});

  ASSERT_EQ(launched.value().exit_code, 0) << launched->err;
  EXPECT_TRUE(eventually([&] { return dir.read("args") == "--minimized 5%f\n"; }));
}

TEST_F(Autostart, AnEntryThatTheDesktopDisabledReadsAsOff) {
  for (const std::string mark : {"Hidden=true\n", "X-GNOME-Autostart-enabled = false\n"}) {
    ASSERT_THAT(enable_autostart(entry), Succeeds());
    EXPECT_THAT(is_autostart_enabled(entry), Gives(true));

    ASSERT_THAT(write_safely(file, read_utf8(file).value() + mark), Succeeds());
    EXPECT_THAT(is_autostart_enabled(entry), Gives(false)) << mark;
  }

  EXPECT_THAT(disable_autostart(entry), Succeeds());
  EXPECT_THAT(disable_autostart(entry), Succeeds());
  EXPECT_THAT(is_autostart_enabled(entry), Gives(false));
}

}  // namespace
}  // namespace zub::test
