#include "platform/environment.h"

#include <array>
#include <cstdlib>

#include <glib.h>
#include <unistd.h>

#include "base/system_error.h"

namespace zub::platform {

Environment environment() {
  Environment variables;
  for (char** entry = environ; *entry != nullptr; ++entry) {
    const std::string_view assignment = *entry;
    const size_t equals = assignment.find('=');
    if (equals == std::string_view::npos) continue;
    variables.emplace(assignment.substr(0, equals), assignment.substr(equals + 1));
  }
  return variables;
}

std::optional<std::string> environment_variable(const char* name) {
  const char* value = std::getenv(name);
  if (value == nullptr) return std::nullopt;
  return value;
}

std::optional<std::string> host_name() {
  // A name cut short need not end in a zero, so one is kept in reserve.
  std::array<char, 256> name{};
  if (gethostname(name.data(), name.size() - 1) != 0 || name.front() == '\0') return std::nullopt;
  return std::string(name.data());
}

Result<Path> user_data_dir() {
  // The base directory standard asks that a relative value be ignored.
  Path dir = environment_variable("XDG_DATA_HOME").value_or("");
  if (dir.is_absolute()) return dir;

  const Path home = g_get_home_dir();
  if (!home.is_absolute()) return fail("the home folder is unknown");
  return home / ".local/share";
}

Result<Path> program_path() {
  std::error_code error;
  std::string path = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) return fail(system_error_text(error));

  // After an update the kernel still names the file that was replaced.
  constexpr std::string_view replaced_mark = " (deleted)";
  if (path.ends_with(replaced_mark)) path.resize(path.size() - replaced_mark.size());
  return Path(path);
}

}  // namespace zub::platform
