/*
 * Runs run_diag on a real workspace folder, with the real tsc in one test and small scripts in
 * place of eslint in the others. The scripts control the output, the exit code and the way the
 * process ends, so each test can reach one outcome of the run.
 */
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
  // The link lends the project the compiler installed in the source tree.
  std::filesystem::create_symlink(source_dir() / "node_modules", dir / "proj/node_modules");
  // With no types listed, tsc doesn't load the @types packages it would find through the link.
  dir.write("proj/tsconfig.json", R"({"compilerOptions": {"types": [], "lib": ["es5"]}})");
  dir.write("proj/a.ts", "const count: number = 'три';\n");

  // Column 7 is where the name begins, after "const ".
  EXPECT_THAT(run_diag(roots, root, "tsc"),
              Gives(FieldsAre(Gt(0), StartsWith("a.ts(1,7): error TS2322"))));
  // Without --noEmit the compiler would have written this file.
  EXPECT_FALSE(dir.has("proj/a.js"));
}

TEST_F(Diagnostics, GivesTheReportBeforeTheWarnings) {
  // Standard error is written first, yet must come last in the result. The arguments are echoed to
  // show what eslint is given.
  install_eslint(R"(printf 'warning\xff' >&2; printf '%s' "$*"; exit 1)");

  EXPECT_THAT(run_diag(roots, root, "eslint"), Gives(FieldsAre(1, "-f json .warning\uFFFD")));
}

TEST_F(Diagnostics, NamesTheFilesOfALinkedWorkspaceAsTheCallerSpellsIt) {
  // Node resolves the names from its working folder, as eslint does.
  const Path real = dir / "проект \"один\"";
  const std::string link = dir / "ссылка";
  // The second file lies in a sibling folder whose name is the workspace's own plus "2". A
  // replacement that matched bare prefixes would rename it too. The quotes in the folder's name
  // are escaped in the JSON report, so the search has to use the escaped form.
  dir.write(real / "node_modules/.bin/eslint", R"(#!/usr/bin/env node
const { basename, resolve } = require('path');
const messages = [{ ruleId: 'no-undef', severity: 2, message: 'x is not defined', line: 1 }];
const files = [resolve('a.js'), resolve('..', basename(process.cwd()) + '2/b.js')];
console.log(JSON.stringify(files.map((filePath) => ({ filePath, messages }))));
)");
  std::filesystem::permissions(real / "node_modules/.bin/eslint",
                               std::filesystem::perms::owner_all);
  std::filesystem::create_directory_symlink(real, link);
  ASSERT_THAT(set_workspace_root(roots, link), Succeeds());

  // A closing slash in the given root must not be doubled in the names.
  for (const std::string& given : {link, link + "/"}) {
    const auto run = run_diag(roots, given, "eslint");
    ASSERT_THAT(run, Succeeds());
    const auto report = parse_json(run->out);
    ASSERT_THAT(report, Succeeds());
    EXPECT_EQ(text_member(element(*report, 0), "filePath"), link + "/a.js");
    EXPECT_EQ(text_member(element(*report, 1), "filePath"), real.string() + "2/b.js");
  }
}

TEST_F(Diagnostics, SaysWhyThereIsNoReport) {
  // The shell kills itself, so there is a signal and no exit code.
  install_eslint("kill -9 $$");

  // Both the root and the tool are wrong here, and the root is reported first.
  EXPECT_THAT(run_diag(roots, "/", "TSC"), FailsWith(HasSubstr("outside the workspace")));
  EXPECT_THAT(run_diag(roots, root, "TSC"), FailsWith("неизвестный инструмент: TSC"));
  EXPECT_THAT(run_diag(roots, root, "tsc"),
              FailsWith(StartsWith("tsc не найден в этой папке (node_modules/.bin/tsc).")));
  EXPECT_THAT(run_diag(roots, root, "eslint"), FailsWith("eslint was ended by a signal"));
}

TEST_F(Diagnostics, TheTimeLimitEndsWhatTheLauncherStarted) {
  // The launcher notes the process id of its child in the working folder and waits for it.
  install_eslint("sleep 600 & echo $! > worker; wait");

  // On a loaded machine the limit can come before the worker has been started.
  ASSERT_TRUE(eventually([&] {
    EXPECT_THAT(run_diag(roots, root, "eslint", {.time_limit = 200ms}),
                FailsWith("eslint timed out"));
    // The closing newline shows that the id was written in full.
    return dir.read("proj/worker").ends_with('\n');
  }));
  // Killing only the launcher would leave the sleep running for ten minutes.
  EXPECT_TRUE(eventually([&] { return !process_runs(dir.read("proj/worker")); }));
}

}  // namespace
}  // namespace zub::test
