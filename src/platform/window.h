#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/time.h"
#include "platform/web_engine.h"

namespace zub::platform {

/// In logical pixels.
struct Size {
  int width = 0;
  int height = 0;
};

struct WindowOptions {
  std::string title;
  /// Relative to `local_origin`.
  std::string page;
  Size size;
  Size min_size;
  /// A pop-up of fixed size: centred, above other windows and left out of the taskbar.
  bool is_panel = false;
  /// The page loads after this time, or when the window is first shown.
  Duration load_delay{};
};

struct DroppedFile {
  Path path;
  /// Guessed from the name.
  std::string media_type;
};

struct FileDrop {
  /// Where in the page.
  int x = 0;
  int y = 0;
  std::vector<DroppedFile> files;
};

struct WindowHandlers {
  /// A text that the page posted.
  std::function<void(std::string_view message)> on_message;
  /// A page has been loaded, for the first time or in place of another.
  std::function<void()> on_page_loaded;
  /// The desktop asks to close the window. Nothing else happens by itself.
  std::function<void()> on_close_requested;
  std::function<void(bool focused)> on_focus_changed;
  std::function<void(FileDrop drop)> on_files_dropped;
};

/// A frameless window that shows one page, and loads it again if its web process dies. It starts
/// hidden. Main thread only.
class Window {
 public:
  struct Native;

  Window(WebEngine& engine, const WindowOptions& options, const WindowHandlers& handlers);
  ~Window();

  void show();
  void hide();
  void minimize();
  void maximize();
  void toggle_maximize();
  /// Also brings it back if it is minimised. Does nothing to a hidden window.
  void set_focus();
  /// Lets the pointer move the window, if its primary button is down.
  void start_dragging();

  bool is_visible() const;
  bool is_focused() const;

  /// Runs `script` in the page with a variable named `argument`, and then `done`, also when the
  /// page cannot be reached.
  void run_script(const char* script, const std::string& argument, std::function<void()> done);

  Native& native() const { return *native_; }

 private:
  std::unique_ptr<Native> native_;
};

}  // namespace zub::platform
