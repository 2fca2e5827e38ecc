#include "platform/opener.h"

#include "base/tasks.h"
#include "platform/linux/child.h"

namespace zub::platform {
namespace {

/// xdg-open tells at once when nothing here can open the target. Once it has started a program it
/// may wait for as long as that program runs, so no answer by then means the target is being shown.
constexpr Duration verdict_time = 500ms;

/// xdg-open's exit codes, from its manual.
std::string failure_text(std::optional<int> exit_code) {
  if (!exit_code) return "xdg-open was ended by a signal";
  if (*exit_code == 3) return "xdg-open found no program that opens it";
  return fmt::format("xdg-open could not open it (exit code {})", *exit_code);
}

}  // namespace

Result<> open_with_desktop(const std::string& target) {
  auto spawned =
      Child::spawn({.program = "xdg-open", .args = {target}}, {}, Child::AtQuit::leave_running);
  if (!spawned) return fail("xdg-open: {}", spawned.error());

  std::shared_ptr<Child> opener(std::move(*spawned));
  if (opener->exits_within(verdict_time)) {
    const auto exit_code = opener->wait();
    if (exit_code == 0) return {};
    return fail(failure_text(exit_code));
  }
  return start_thread([opener] { opener->wait(); });
}

}  // namespace zub::platform
