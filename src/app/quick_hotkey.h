#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/hotkey.h"

namespace zub {

/// The chord that brings up the quick panel. Main thread only.
struct QuickHotkey {
  explicit QuickHotkey(std::function<void()> action) : on_pressed(std::move(action)) {}

  const std::function<void()> on_pressed;
  /// Both are empty while there is no hotkey.
  std::string accelerator;
  std::unique_ptr<platform::Hotkey> grab;
};

/// For a `hotkey` that holds no chord.
Result<> register_quick_hotkey(QuickHotkey& hotkey, const std::string& accelerator);

/// Takes the text as the user typed it; an empty one switches the hotkey off. After a failure the
/// chord from before still works.
Result<> set_quick_hotkey(QuickHotkey& hotkey, std::string_view typed);

}  // namespace zub
