#include "app/quick_hotkey.h"

#include "base/text.h"

namespace zub {

Result<> register_quick_hotkey(QuickHotkey& hotkey, const std::string& accelerator) {
  auto grab = platform::Hotkey::grab(accelerator, hotkey.on_pressed);
  if (!grab) return fail(grab.error());

  hotkey.accelerator = accelerator;
  hotkey.grab = std::move(*grab);
  return {};
}

Result<> set_quick_hotkey(QuickHotkey& hotkey, std::string_view typed) {
  const std::string accelerator = to_lower(trim(typed));
  if (accelerator == hotkey.accelerator) return {};

  // The old one goes first, because the new text may be another spelling of the same chord.
  const std::string previous = std::exchange(hotkey.accelerator, "");
  hotkey.grab.reset();
  if (accelerator.empty()) return {};

  const auto registered = register_quick_hotkey(hotkey, accelerator);
  if (registered) return {};
  if (!previous.empty()) ignore_failure(register_quick_hotkey(hotkey, previous));
  return fail("не удалось назначить {}: {}", accelerator, registered.error());
}

}  // namespace zub
