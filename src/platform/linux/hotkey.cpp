#include "platform/hotkey.h"

#include <array>

#include "platform/event_loop.h"
#include "platform/linux/accelerator.h"
// Last, because its macros take common words.
#include <gdk/gdkx.h>

namespace zub::platform {
namespace {

/// Caps Lock and Num Lock count as modifiers, so a chord is grabbed in each of their states.
constexpr std::array<unsigned, 4> lock_states = {0, LockMask, Mod2Mask, LockMask | Mod2Mask};

class KeyGrab final : public Hotkey {
 public:
  KeyGrab(Display* display, KeyCode key, unsigned modifiers, std::function<void()> on_pressed)
      : display_(display), key_(key), modifiers_(modifiers), on_pressed_(std::move(on_pressed)) {
    for (const unsigned locks : lock_states) {
      XGrabKey(display_, key_, modifiers_ | locks, DefaultRootWindow(display_), False,
               GrabModeAsync, GrabModeAsync);
    }
    gdk_window_add_filter(gdk_get_default_root_window(), filter, this);
  }

  ~KeyGrab() override {
    gdk_window_remove_filter(gdk_get_default_root_window(), filter, this);
    for (const unsigned locks : lock_states) {
      XUngrabKey(display_, key_, modifiers_ | locks, DefaultRootWindow(display_));
    }
    XSync(display_, False);
  }

 private:
  static GdkFilterReturn filter(GdkXEvent* event, GdkEvent*, gpointer self) {
    static_cast<KeyGrab*>(self)->on_event(*static_cast<XEvent*>(event));
    return GDK_FILTER_CONTINUE;
  }

  void on_event(const XEvent& event) {
    if ((event.type != KeyPress && event.type != KeyRelease) || event.xkey.keycode != key_) return;

    const bool was_down = std::exchange(is_down_, event.type == KeyPress);
    if (is_down_ && !was_down) run_on_main(on_pressed_);
  }

  Display* display_;
  KeyCode key_;
  unsigned modifiers_;
  std::function<void()> on_pressed_;
  bool is_down_ = false;
};

}  // namespace

Result<std::unique_ptr<Hotkey>> Hotkey::grab(std::string_view accelerator,
                                             std::function<void()> on_pressed) {
  const auto chord = parse_accelerator(accelerator);
  if (!chord) return fail(chord.error());

  GdkDisplay* display = gdk_display_get_default();
  if (!GDK_IS_X11_DISPLAY(display)) {
    return fail("глобальные сочетания доступны только в сеансе X11");
  }
  Display* server = gdk_x11_display_get_xdisplay(display);
  const KeyCode key = XKeysymToKeycode(server, chord->keysym);
  if (key == 0) return fail("такой клавиши нет на клавиатуре");

  gdk_x11_display_error_trap_push(display);
  auto hotkey = std::make_unique<KeyGrab>(server, key, chord->modifiers, std::move(on_pressed));
  if (gdk_x11_display_error_trap_pop(display) != 0) {
    return fail("сочетание занято другой программой");
  }
  return hotkey;
}

}  // namespace zub::platform
