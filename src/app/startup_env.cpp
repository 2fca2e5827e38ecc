#include "app/startup_env.h"

#include "base/utf8.h"
#include "platform/entries.h"

namespace zub {

platform::Environment startup_env() {
  auto variables = platform::environment();
  std::erase_if(variables,
                [](const auto& variable) { return !variable.first.starts_with("BRIVEL_"); });
  return variables;
}

std::optional<std::string> initial_workspace() {
  auto workspace = platform::environment_variable("BRIVEL_WORKSPACE");
  if (workspace && !is_valid_utf8(*workspace)) return std::nullopt;
  return workspace;
}

bool is_dev_build() {
  return false;
}

std::string path_separators() {
  return platform::path_separators;
}

}  // namespace zub
