#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/result.h"

namespace zub::platform {

/// One without a text is a separator.
struct TrayMenuItem {
  std::string text;
  std::function<void()> on_chosen;
};

struct TrayOptions {
  std::string id;
  std::string tooltip;
  /// A PNG file; may be empty.
  std::string icon_png;
  std::vector<TrayMenuItem> menu;
  std::function<void()> on_left_click;
  /// Nothing shows the icon at present. It appears by itself as soon as something can.
  std::function<void(std::string_view reason)> on_unavailable;
};

/// An icon in the desktop's notification area, for as long as this lives. Main thread only.
class Tray {
 public:
  explicit Tray(TrayOptions options);
  ~Tray();

  /// Whether a tray host is there to show the icon now.
  bool is_shown() const;

 private:
  struct Native;
  std::unique_ptr<Native> native_;
};

}  // namespace zub::platform
