#include "workspace/search/git_excludes.h"

#include "base/text.h"
#include "platform/environment.h"
#include "platform/files.h"
#include "workspace/gitops.h"

namespace zub {

Path repository_exclude_file(const Path& top) {
  Path git_dir = top / ".git";

  // In a submodule or a linked work tree, ".git" is a file that names the real folder.
  const std::string pointer = platform::read_bytes(git_dir).value_or("");
  if (std::string_view target = pointer; remove_prefix(target, "gitdir:")) {
    git_dir = top / trim(target);
  }
  if (const auto common = platform::read_bytes(git_dir / "commondir")) git_dir /= trim(*common);
  return git_dir / "info" / "exclude";
}

Path global_excludes_file(const Path& dir) {
  // The configuration has includes and conditions, so git itself is the one to read it.
  const auto git = run_git(dir, {"config", "--path", "--get", "core.excludesFile"});
  if (git && git->exit_code == 0) return dir / trim_end(git->out);

  Path config = platform::environment_variable("XDG_CONFIG_HOME").value_or("");
  if (config.empty()) {
    config = Path(platform::environment_variable("HOME").value_or("/")) / ".config";
  }
  return config / "git" / "ignore";
}

}  // namespace zub
