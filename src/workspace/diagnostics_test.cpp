#include "workspace/diagnostics.h"

#include "support/source_dir.h"
#include "support/waiting.h"
#include "support/workspace_test.h"

namespace zub::test {
namespace {

using testing::FieldsAre;
using testing::Gt;
using testing::HasSubstr;
using testing::StartsWith;

class Diagnostics : public WorkspaceTest {
 protected:
  void install_eslint(const std::string& script) const {
    dir.write("proj/node_modules/.bin/eslint", "#!/bin/bash\n" + script);
    shell("chmod +x node_modules/.bin/eslint");
  }
};

TEST_F(Diagnostics, RunsTheProjectsOwnTypeChecker) {
  std::filesystem::create_symlink(source_dir() / "node_modules", dir / "proj/node_modules");
  dir.write("proj/tsconfig.json", R"({"compilerOptions": {"types": [], "lib": ["es5"]}})");
  dir.write("proj/a.ts", "const count: number = 'три';\n");

  EXPECT_THAT(run_diag(roots, root, "tsc"),
              Gives(FieldsAre(Gt(0), StartsWith("a.ts(1,7): error TS2322"))));
  EXPECT_FALSE(dir.has("proj/a.js"));
}

TEST_F(Diagnostics, GivesTheReportBeforeTheWarnings) {
  install_eslint(R"(printf 'warning\xff' >&2; printf '%s' "$*"; exit 1)");

  EXPECT_THAT(run_diag(roots, root, "eslint"), Gives(FieldsAre(1, "-f json .warning\uFFFD")));
}

TEST_F(Diagnostics, SaysWhyThereIsNoReport) {
  install_eslint("kill -9 $$");

  EXPECT_THAT(run_diag(roots, "/", "TSC"), FailsWith(HasSubstr("outside the workspace")));
  EXPECT_THAT(run_diag(roots, root, "TSC"), FailsWith("неизвестный инструмент: TSC"));
  EXPECT_THAT(run_diag(roots, root, "tsc"),
              FailsWith(StartsWith("tsc не найден в этой папке (node_modules/.bin/tsc).")));
  EXPECT_THAT(run_diag(roots, root, "eslint"), FailsWith("eslint was ended by a signal"));
}

TEST_F(Diagnostics, TheTimeLimitEndsWhatTheLauncherStarted) {
  install_eslint("sleep 600 & echo $! > worker; wait");

  // On a loaded machine the limit can come before the worker has been started.
  ASSERT_TRUE(eventually([&] {
    EXPECT_THAT(run_diag(roots, root, "eslint", {.time_limit = 200ms}),
                FailsWith("eslint timed out"));
    return dir.read("proj/worker").ends_with('\n');
  }));
  EXPECT_TRUE(eventually([&] { return !process_runs(dir.read("proj/worker")); }));
}

}  // namespace
}  // namespace zub::test
