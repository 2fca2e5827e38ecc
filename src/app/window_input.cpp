#include "app/window_input.h"

#include "app/windows.h"
#include "bridge/inputs.h"

namespace zub::inputs {

Result<std::reference_wrapper<platform::Window>> window(const Call& call) {
  const auto windows = state<Windows>(call);
  if (!windows) return fail(windows.error());
  const auto label = optional_text("label")(call);
  if (!label) return fail(label.error());

  platform::Window* found = windows->get().find(label->value_or(call.channel->window_label()));
  if (found == nullptr) return fail("window not found");
  return std::ref(*found);
}

}  // namespace zub::inputs
