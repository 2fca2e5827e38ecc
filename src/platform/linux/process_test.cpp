#include "platform/process.h"

#include <fcntl.h>

#include "platform/linux/child.h"
#include "support/matchers.h"
#include "support/temp_dir.h"
#include "support/waiting.h"

namespace zub::test {
namespace {

using namespace platform;
using testing::FieldsAre;
using testing::HasSubstr;

Command shell(std::string script, const std::optional<Path>& working_dir = {}) {
  return {.program = "bash", .args = {"-c", std::move(script)}, .working_dir = working_dir};
}

TEST(RunProcess, GivesTheExitCodeAndBothStreams) {
  auto command = shell("cat; echo $PWD $GREETING; echo oops >&2; exit 3", "/usr");
  command.environment = {{"GREETING", "привет"}};

  EXPECT_THAT(run_process(command), Gives(FieldsAre(3, false, "/usr привет\n", "oops\n")));
  EXPECT_THAT(run_process(shell("kill -9 $$")), Gives(FieldsAre(std::nullopt, false, "", "")));
}

TEST(RunProcess, FailsWhenTheProgramCannotStart) {
  EXPECT_THAT(run_process({.program = "no-such-program"}), FailsWith(HasSubstr("(os error 2)")));
  EXPECT_THAT(run_process(shell("true", "/no/such/folder")), FailsWith(HasSubstr("(os error 2)")));
  EXPECT_THAT(run_process(shell(std::string("true\0x", 6))), FailsWith(HasSubstr("nul byte")));
}

TEST(RunProcess, TheChildInheritsNoDescriptorAndNoIgnoredSignal) {
  const Descriptor inheritable(open("/dev/null", O_RDONLY));
  const auto script = fmt::format(
      "[ -e /dev/fd/{} ] || echo closed; yes | true; echo ${{PIPESTATUS[0]}}", inheritable.get());

  EXPECT_THAT(run_process(shell(script)), Gives(FieldsAre(0, false, "closed\n141\n", "")));
}

TEST(RunProcess, KeepsTheStartOfEachStreamAndDrainsTheRest) {
  const auto flood = shell("yes a | head -c 1000000; yes b | head -c 1000000 >&2");

  EXPECT_THAT(run_process(flood, {.output_bytes = 3}), Gives(FieldsAre(0, false, "a\na", "b\nb")));
}

TEST(RunProcess, TheTimeLimitHoldsForSilentAndForEndlessPrograms) {
  for (const char* script : {"sleep 600", "yes", "exec >&- 2>&-; sleep 600"}) {
    const auto outcome = run_process(shell(script), {.time = 50ms, .output_bytes = 0});
    EXPECT_THAT(outcome, Gives(FieldsAre(std::nullopt, true, "", ""))) << script;
  }
}

TEST(Child, EndsWithEveryJobOfItsSession) {
  const TempDir dir;
  auto child = Child::spawn(shell("set -m; sleep 600 & echo $! > job; wait", dir.path()), {});
  ASSERT_TRUE(child);
  ASSERT_TRUE(eventually([&] { return dir.read("job").ends_with('\n'); }));

  child->reset();

  EXPECT_TRUE(eventually([&] { return !process_runs(dir.read("job")); }));
}

TEST(ChildDeathTest, QuittingEndsWhatAFinishedCommandLeftBehind) {
  const TempDir dir;
  const auto run_and_quit = [&] {
    ignore_failure(run_process(shell("sleep 600 >&- 2>&- & echo $! > job", dir.path())));
    const bool was_running = process_runs(dir.read("job"));
    end_all_children();
    std::_Exit(was_running && !run_process(shell("true")) ? 0 : 1);
  };

  EXPECT_EXIT(run_and_quit(), testing::ExitedWithCode(0), "");

  EXPECT_TRUE(eventually([&] { return !process_runs(dir.read("job")); }));
}

}  // namespace
}  // namespace zub::test
