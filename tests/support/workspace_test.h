#pragma once

#include <string>

#include "platform/process.h"
#include "support/desktop_test.h"
#include "support/matchers.h"
#include "support/temp_dir.h"
#include "workspace/fsguard.h"

namespace zub::test {

/// A temporary folder whose sub-folder "proj" is the open workspace. It runs on the virtual desktop
/// so that the user's own trash and git configuration stay out of it.
class WorkspaceTest : public DesktopTest {
 protected:
  WorkspaceTest() {
    std::filesystem::create_directory(root);
    EXPECT_THAT(set_workspace_root(roots, root), Succeeds());
  }

  /// The path exactly as spelt, with nothing tidied away.
  std::string in_root(const std::string& relative) const { return root + "/" + relative; }

  /// Runs a bash script in the workspace, which must succeed, and gives its output.
  std::string shell(const std::string& script) const {
    const auto run = platform::run_process(
        {.program = "bash", .args = {"-ec", script}, .working_dir = Path(root)});
    EXPECT_TRUE(run && run->exit_code == 0) << script << '\n' << (run ? run->err : run.error());
    return run ? run->out : "";
  }

  TempDir dir;
  std::string root = dir / "proj";
  WorkspaceRoots roots;
};

}  // namespace zub::test
