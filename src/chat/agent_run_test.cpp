/*
 * Runs real commands in a temporary folder and checks the exit code, the joined output, the time
 * limit and the output limit.
 */
#include "chat/agent_run.h"

#include "support/desktop_test.h"
#include "support/matchers.h"
#include "support/temp_dir.h"

namespace zub {
namespace {

using namespace test;

/// A login shell reads the profile of its home folder, which here is empty.
class AgentRun : public DesktopTest {
 protected:
  std::string outcome(const std::string& cmd, std::optional<uint64_t> timeout_secs = {}) {
    return to_json_text(OrderedJson(agent_run(dir.path(), cmd, timeout_secs).value()));
  }

  const TempDir dir;
};

TEST_F(AgentRun, GivesOutputThenErrorsFromItsFolderWithEmptyInput) {
  dir.write("file", "out");

  // `cat` reads the file and then its input, which ends at once. The byte \377 is not valid UTF-8
  // and becomes U+FFFD, and the huge time limit must not overflow.
  EXPECT_EQ(outcome(R"(printf 'err\377' >&2; cat file -; exit 3)", UINT64_MAX),
            "{\"code\":3,\"out\":\"outerr\uFFFD\"}");
  EXPECT_THAT(agent_run(dir / "missing", "true", {}), FailsWith(testing::HasSubstr("os error 2")));
}

TEST_F(AgentRun, ReportsItsTimeLimitAsAResult) {
  // The background child would outlast the limit by far, and "started" must not show in the
  // result.
  EXPECT_EQ(outcome("echo started; sleep 600 & wait", 1), R"({"code":-1,"out":"timeout"})");
}

TEST_F(AgentRun, KeepsOnlyTheStartOfAFloodAndLetsItFinish) {
  // 20000000 bytes exceed the 16777216 that are kept. `printf` runs only if `head` succeeds, so
  // "end" shows that the surplus was still drained.
  const auto run = agent_run(dir.path(), "head -c 20000000 /dev/zero && printf end >&2", {});

  EXPECT_EQ(run.value().out.substr(max_agent_output_bytes), "end");
}

}  // namespace
}  // namespace zub
