#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "base/result.h"

namespace zub::platform {

/// A key chord that reaches us whichever window has the focus, for as long as this lives.
/// Main thread only.
class Hotkey {
 public:
  virtual ~Hotkey() = default;

  /// `accelerator` is modifiers and one key in lower case, joined by "+": "ctrl+alt+space".
  /// Fails when it means nothing, when another program holds it, or when the desktop has no such
  /// thing. Holding the chord down counts as one press.
  static Result<std::unique_ptr<Hotkey>> grab(std::string_view accelerator,
                                              std::function<void()> on_pressed);
};

}  // namespace zub::platform
