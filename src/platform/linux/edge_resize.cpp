#include "platform/linux/edge_resize.h"

#include <algorithm>

#include "platform/linux/glib.h"
#include "platform/linux/signals.h"

namespace zub::platform {
namespace {

constexpr int border_pixels = 5;
constexpr int corner_pixels = 14;

struct Grip {
  GdkWindowEdge edge;
  const char* cursor;
};

/// By row and column. The middle is no grip.
constexpr Grip grips[3][3] = {
    {{GDK_WINDOW_EDGE_NORTH_WEST, "nw-resize"},
     {GDK_WINDOW_EDGE_NORTH, "n-resize"},
     {GDK_WINDOW_EDGE_NORTH_EAST, "ne-resize"}},
    {{GDK_WINDOW_EDGE_WEST, "w-resize"}, {}, {GDK_WINDOW_EDGE_EAST, "e-resize"}},
    {{GDK_WINDOW_EDGE_SOUTH_WEST, "sw-resize"},
     {GDK_WINDOW_EDGE_SOUTH, "s-resize"},
     {GDK_WINDOW_EDGE_SOUTH_EAST, "se-resize"}},
};

int third_of(double position, double length) {
  if (position < corner_pixels) return 0;
  return position < length - corner_pixels ? 1 : 2;
}

const Grip* grip_at(GtkWindow* window, GtkWidget* content, double x, double y) {
  const double width = gtk_widget_get_allocated_width(content);
  const double height = gtk_widget_get_allocated_height(content);
  const bool on_border = std::min({x, y, width - 1 - x, height - 1 - y}) < border_pixels;
  if (!on_border || gtk_window_is_maximized(window)) return nullptr;
  return &grips[third_of(y, height)][third_of(x, width)];
}

/// Shows a grip's cursor in place of the page's, and gives the page's back afterwards.
class GripCursor {
 public:
  void show(GdkWindow* surface, const Grip* grip) {
    if (grip == shown_) return;
    if (shown_ == nullptr) {
      GdkCursor* current = gdk_window_get_cursor(surface);
      page_cursor_.reset(current != nullptr ? g_object_ref(current) : nullptr);
    }
    shown_ = grip;
    if (grip == nullptr) return gdk_window_set_cursor(surface, page_cursor_.get());

    const OwnedObject<GdkCursor> cursor(
        gdk_cursor_new_from_name(gdk_window_get_display(surface), grip->cursor));
    gdk_window_set_cursor(surface, cursor.get());
  }

 private:
  const Grip* shown_ = nullptr;
  OwnedObject<GdkCursor> page_cursor_;
};

}  // namespace

void resize_at_edges(GtkWindow* window, GtkWidget* content) {
  const auto cursor = std::make_shared<GripCursor>();
  on_signal(content, "motion-notify-event", [=](GdkEventMotion* motion) -> gboolean {
    // A selection or a scroll bar that is dragged to the edge stays the page's.
    if ((motion->state & GDK_BUTTON1_MASK) != 0) return GDK_EVENT_PROPAGATE;

    const Grip* grip = grip_at(window, content, motion->x, motion->y);
    cursor->show(motion->window, grip);
    return grip != nullptr;
  });

  on_signal(content, "button-press-event", [=](GdkEventButton* press) -> gboolean {
    const Grip* grip = grip_at(window, content, press->x, press->y);
    if (grip == nullptr || press->button != GDK_BUTTON_PRIMARY) return GDK_EVENT_PROPAGATE;

    gtk_window_begin_resize_drag(window, grip->edge, GDK_BUTTON_PRIMARY,
                                 static_cast<int>(press->x_root), static_cast<int>(press->y_root),
                                 press->time);
    return GDK_EVENT_STOP;
  });
}

}  // namespace zub::platform
