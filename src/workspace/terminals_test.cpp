/*
 * Runs real shells and scripts in terminals and watches them from both ends. A shared Screen
 * gathers the output and can hold back its acknowledgements, while scripts leave files and process
 * ids in a temporary folder for the test to wait on. Output and process exits come at their own
 * pace, so the checks poll with `eventually`.
 */
#include "workspace/terminals.h"

#include <fmt/ranges.h>

#include "base/text.h"
#include "support/desktop_test.h"
#include "support/matchers.h"
#include "support/temp_dir.h"
#include "support/waiting.h"

namespace zub::test {
namespace {

using testing::HasSubstr;

/// Stands for the page. While it is stalled it takes events but does not say that it handled them.
struct Screen {
  std::string text;
  bool is_stalled = false;
  // Kept so that a test can acknowledge them later, in the order in which they came.
  std::vector<std::function<void()>> unhandled;
};

class Terminal : public DesktopTest {
 protected:
  Result<uint32_t> spawn(const std::optional<std::string>& shell) {
    // The copied shared pointer keeps the screen alive for as long as the emitter exists, whatever
    // becomes of the fixture.
    const PacedEmit emit = [screen = screen](std::string_view, std::string_view text,
                                             std::function<void()> on_handled) {
      auto locked = screen->lock();
      locked->text += text;
      if (!locked->is_stalled) return on_handled();
      locked->unhandled.push_back(std::move(on_handled));
    };
    return spawn_pty(terminals, emit, dir.path().string(), 80, 24, shell);
  }

  uint32_t spawn_script(const std::string& script) {
    const Path file = dir.write("script", "#!/bin/bash\n" + script);
    std::filesystem::permissions(file, std::filesystem::perms::owner_all);
    return spawn(file).value();
  }

  void type(uint32_t id, std::string_view keys) {
    EXPECT_THAT(pty_write(terminals, id, keys), Succeeds());
  }

  // The text is never cleared, so a test has to wait for something that has not been shown before.
  bool shows(std::string_view text) const {
    return eventually([&] { return contains(screen->lock()->text, text); });
  }

  /// Waits for the file that a script writes a process id to.
  std::string pid_in(const Path& file) const {
    // The shell creates the file before it writes to it. The line end tells that the whole number
    // is there.
    EXPECT_TRUE(eventually([&] { return dir.read(file).ends_with('\n'); }));
    return std::string(trim(dir.read(file)));
  }

  /// Not even as a zombie.
  static bool vanishes(const std::string& pid) {
    return eventually([&] { return !std::filesystem::exists("/proc/" + pid); });
  }

  TempDir dir;
  std::shared_ptr<Guarded<Screen>> screen = std::make_shared<Guarded<Screen>>();
  // Declared last and so destroyed first: sessions still open end before the screen and the folder
  // go.
  Terminals terminals;
};

TEST_F(Terminal, RunsAShellThatKnowsItsSizeAndHasJobControl) {
  const uint32_t id = spawn("bash").value();

  // The terminal echoes the keys with the variables unexpanded, so the expected text can only come
  // from the shell. `stty size` prints rows before columns, hence "24 80" for 80 columns and 24
  // rows.
  type(id, "echo $TERM $PWD $(stty size)\r");
  EXPECT_TRUE(shows(fmt::format("xterm-256color {} 24 80", dir.path().string())));

  pty_resize(terminals, id, 120, 40);
  // `exec sleep` keeps a job in the foreground for the next step to stop.
  type(id, "sh -c 'stty size; exec sleep 600'\r");
  EXPECT_TRUE(shows("40 120"));

  // This is Ctrl+Z. The shell reports "Stopped" only if it has job control on this terminal.
  type(id, "\x1a");
  EXPECT_TRUE(shows("Stopped"));
}

TEST_F(Terminal, IdsCountUpAndUnknownOnesAreNoError) {
  // The name is not trimmed, so no such program is found. The failure uses up no id, and the next
  // terminal gets 1.
  EXPECT_THAT(spawn(" bash "), FailsWith(HasSubstr("os error 2")));
  EXPECT_THAT(spawn(" "), Gives(1));
  EXPECT_TRUE(pty_kill(terminals, 1));
  // Terminal 1 is gone by now, but its id is not given out again.
  EXPECT_THAT(spawn(std::nullopt), Gives(2));

  EXPECT_FALSE(pty_kill(terminals, 1));
  EXPECT_THAT(pty_write(terminals, 1, "ls\r"), Succeeds());
  pty_resize(terminals, 1, 1, 1);
}

TEST_F(Terminal, ACharacterSplitBetweenTwoReadsArrivesWhole) {
  // The four bytes of the emoji are split in two halves, with `read` holding back the second until
  // Enter is typed. The last byte, 0xd1, begins a character that never ends, and becomes U+FFFD
  // when the script exits.
  const uint32_t id =
      spawn_script(R"(stty -echo; printf 'a\xf0\x9f'; read; printf '\x98\x80\xd1')");
  ASSERT_TRUE(shows("a"));

  type(id, "\r");

  EXPECT_TRUE(shows("a😀\uFFFD"));
}

TEST_F(Terminal, InputForAProgramThatDoesNotReadIsQueuedInOrder) {
  std::vector<std::string> pieces;
  // 26 pieces of 40,000 bytes make the 1,040,000 that `head` waits for. A different letter in each
  // shows up any loss or change of order.
  for (char letter = 'a'; letter <= 'z'; ++letter) pieces.emplace_back(40'000, letter);
  // Raw mode takes the input as it comes, without line editing. The script reads nothing until the
  // file `go` appears.
  const uint32_t id = spawn_script(R"(stty raw -echo; echo ready
                                      until [ -e go ]; do sleep 0.01; done
                                      head -c 1040000 > input; echo done)");
  ASSERT_TRUE(shows("ready"));

  for (const std::string& piece : pieces) type(id, piece);
  // Reached only when all the writes have returned, so none of them may wait for the program to
  // read.
  dir.write("go", "");

  ASSERT_TRUE(shows("done"));
  // A plain comparison, as EXPECT_EQ would print a megabyte of text on failure.
  EXPECT_TRUE(dir.read("input") == fmt::format("{}", fmt::join(pieces, "")));
}

TEST_F(Terminal, OutputWaitsForAPageThatFallsBehindAndThenArrivesComplete) {
  constexpr int last = 200'000;
  screen->lock()->is_stalled = true;
  // `seq` floods the terminal from the background while `read` waits for a key in the foreground,
  // so output and input are tried at the same time.
  const uint32_t id =
      spawn_script(fmt::format("stty -echo; seq {} & read; touch typed; wait", last));
  ASSERT_TRUE(eventually([&] { return screen->lock()->text.size() >= max_unhandled_output; }));

  // Keys get through all the same, or Ctrl+C would not.
  type(id, "\r");
  ASSERT_TRUE(eventually([&] { return dir.has("typed"); }));
  {
    auto stalled = screen->lock();
    EXPECT_LT(stalled->text.size(), 2 * max_unhandled_output);
    // Set under the same lock as the calls below, so an event that arrives meanwhile waits and
    // then finds a page that answers at once.
    stalled->is_stalled = false;
    for (const auto& on_handled : stalled->unhandled) on_handled();
  }

  std::string expected;
  // The terminal turns each line end into "\r\n". In all that makes 1,488,895 bytes, each of which
  // must arrive once and in order.
  for (int number = 1; number <= last; ++number) expected += fmt::format("{}\r\n", number);
  EXPECT_TRUE(eventually([&] { return screen->lock()->text == expected; }));
}

TEST_F(Terminal, KillingEndsTheShellAndEvenJobsThatIgnoreAHangUp) {
  screen->lock()->is_stalled = true;
  // `set -m` puts the job into a process group of its own, and it inherits the ignored hang-up, so
  // neither a signal to the shell's group nor a hang-up would end it. `yes` fills the output that
  // the stalled page does not take.
  const uint32_t id = spawn_script(R"(set -m; trap '' HUP; stty raw
                                      sleep 600 & echo $! > job; echo $$ > shell; yes; wait)");
  // The script writes `job` before `shell`, so with this id read both files are there.
  const std::string shell = pid_in("shell");
  // Nobody reads these keys, so the terminal is killed with input still queued.
  type(id, std::string(1'000'000, 'x'));

  EXPECT_TRUE(pty_kill(terminals, id));

  EXPECT_TRUE(vanishes(shell));
  // The job is a child of the script, not of the test, so it is asked just whether it still runs,
  // not whether it has been reaped.
  EXPECT_TRUE(eventually([&] { return !process_runs(pid_in("job")); }));
}

TEST_F(Terminal, AShellThatExitsLeavesNothingButItsEntry) {
  const uint32_t id = spawn_script("set -m; sleep 600 & echo $! > job; echo $$ > shell; echo bye");

  EXPECT_TRUE(shows("bye"));
  EXPECT_TRUE(vanishes(pid_in("shell")));
  EXPECT_TRUE(eventually([&] { return !process_runs(pid_in("job")); }));
  // True although the shell has long exited: the entry stays until it is killed.
  EXPECT_TRUE(pty_kill(terminals, id));
}

}  // namespace
}  // namespace zub::test
