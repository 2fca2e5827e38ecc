#pragma once

#include <map>
#include <memory>
#include <string>

#include "bridge/bridge.h"
#include "platform/window.h"

namespace zub {

inline constexpr const char* main_label = "main";
inline constexpr const char* quick_label = "quick";

/// The program's windows by label, each joined to the bridge. They are opened at start-up and never
/// closed, so any thread may look one up; only the main thread may use it.
class Windows {
 public:
  Windows(platform::WebEngineOptions options, Bridge& bridge);

  /// The window starts hidden. `on_page_loaded` runs before each new page in it can make a call.
  platform::Window& open(
      const std::string& label, const platform::WindowOptions& options,
      std::function<void()> on_page_loaded = [] {});

  /// Null when there is no such window.
  platform::Window* find(const std::string& label) const;

 private:
  struct Entry {
    std::unique_ptr<platform::Window> window;
    std::shared_ptr<Channel> channel;
  };

  void on_close_requested(const std::string& label);

  platform::WebEngine engine_;
  Bridge& bridge_;
  std::map<std::string, Entry> entries_;
};

}  // namespace zub
