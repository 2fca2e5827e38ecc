#include "platform/opener.h"

#include "base/tasks.h"
#include "platform/linux/child.h"

namespace zub::platform {

Result<> open_with_desktop(const std::string& target) {
  auto opener =
      Child::spawn({.program = "xdg-open", .args = {target}}, {}, Child::AtQuit::leave_running);
  if (!opener) return fail("xdg-open: {}", opener.error());

  // It may run for as long as the browser does.
  return start_thread([child = std::shared_ptr<Child>(std::move(*opener))] { child->wait(); });
}

}  // namespace zub::platform
