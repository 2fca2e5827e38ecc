#include "platform/linux/window.h"

#include <gdk/gdkx.h>

#include "base/log.h"
#include "platform/event_loop.h"
#include "platform/linux/edge_resize.h"
#include "platform/linux/file_drop.h"
#include "platform/linux/question_box.h"
#include "platform/linux/signals.h"
#include "platform/linux/web_engine.h"

namespace zub::platform {
namespace {

/// The default theme's, so that nothing flashes white before the page is drawn.
constexpr const char* background_colour = "#141413";

/// Until its page has been drawn the view draws nothing, and the window's own background shows.
void paint_background(GtkWindow* window) {
  const OwnedObject<GtkCssProvider> style(gtk_css_provider_new());
  const std::string rule = fmt::format("window {{ background-color: {}; }}", background_colour);
  gtk_css_provider_load_from_data(style.get(), rule.c_str(), -1, nullptr);
  gtk_style_context_add_provider(gtk_widget_get_style_context(GTK_WIDGET(window)),
                                 GTK_STYLE_PROVIDER(style.get()),
                                 GTK_STYLE_PROVIDER_PRIORITY_APPLICATION);
}

GtkWindow* create_frameless(const WindowOptions& options) {
  GtkWindow* window = GTK_WINDOW(gtk_window_new(GTK_WINDOW_TOPLEVEL));
  paint_background(window);
  gtk_window_set_title(window, options.title.c_str());
  gtk_window_set_decorated(window, FALSE);
  gtk_window_set_default_size(window, options.size.width, options.size.height);
  gtk_widget_set_size_request(GTK_WIDGET(window), options.min_size.width, options.min_size.height);

  if (options.is_panel) {
    gtk_window_set_resizable(window, FALSE);
    gtk_window_set_position(window, GTK_WIN_POS_CENTER);
    gtk_window_set_keep_above(window, TRUE);
    gtk_window_set_skip_taskbar_hint(window, TRUE);
  }
  return window;
}

void load_and_keep_loaded(WebKitWebView* view, const std::string& url, Duration delay) {
  const auto load_once = [view, url] {
    if (webkit_web_view_get_uri(view) == nullptr) webkit_web_view_load_uri(view, url.c_str());
  };
  if (delay == 0ms) {
    load_once();
  } else {
    on_signal(view, "map", load_once);
    run_after(delay, load_once);
  }

  // The page draws the close button and answers the close request, so it must never stay away.
  on_signal(view, "web-process-terminated", [view, url](WebKitWebProcessTerminationReason) {
    log_line("the web process ended; loading {} again", url);
    webkit_web_view_load_uri(view, url.c_str());
  });
}

/// The view's own box is titled with the page's address, like a browser's.
void ask_confirmations_natively(GtkWindow* window, WebKitWebView* view) {
  on_signal(view, "script-dialog", [window](WebKitScriptDialog* dialog) -> gboolean {
    if (webkit_script_dialog_get_dialog_type(dialog) != WEBKIT_SCRIPT_DIALOG_CONFIRM) return FALSE;

    const std::shared_ptr<WebKitScriptDialog> held(webkit_script_dialog_ref(dialog),
                                                   webkit_script_dialog_unref);
    show_question_box(window, gtk_window_get_title(window),
                      webkit_script_dialog_get_message(dialog), [held](bool confirmed) {
                        webkit_script_dialog_confirm_set_confirmed(held.get(), confirmed);
                        webkit_script_dialog_close(held.get());
                      });
    return TRUE;
  });
}

/// Window managers grant the focus only to a request that carries a recent time.
guint32 current_time(GdkWindow* window) {
  return GDK_IS_X11_WINDOW(window) ? gdk_x11_get_server_time(window) : GDK_CURRENT_TIME;
}

}  // namespace

Window::Window(WebEngine& engine, const WindowOptions& options, const WindowHandlers& handlers)
    : native_(
          new Native{create_frameless(options), engine.native().create_view(handlers.on_message)}) {
  GtkWindow* window = native_->window;
  WebKitWebView* view = native_->view;
  load_and_keep_loaded(view, fmt::format("{}/{}", local_origin, options.page), options.load_delay);

  GdkRGBA background;
  gdk_rgba_parse(&background, background_colour);
  webkit_web_view_set_background_color(view, &background);
  gtk_container_add(GTK_CONTAINER(window), GTK_WIDGET(view));
  gtk_widget_show(GTK_WIDGET(view));
  gtk_widget_grab_focus(GTK_WIDGET(view));

  if (!options.is_panel) resize_at_edges(window, GTK_WIDGET(view));
  report_file_drops(GTK_WIDGET(view), handlers.on_files_dropped);
  // A WebDriver can answer only the view's own box.
  if (!engine.native().options.allow_automation) ask_confirmations_natively(window, view);

  on_signal(view, "button-press-event", [this](GdkEventButton* press) -> gboolean {
    native_->last_press = {static_cast<int>(press->x_root), static_cast<int>(press->y_root)};
    return GDK_EVENT_PROPAGATE;
  });
  on_signal(view, "load-changed", [handlers](WebKitLoadEvent stage) {
    if (stage == WEBKIT_LOAD_COMMITTED) handlers.on_page_loaded();
  });
  on_signal(window, "delete-event", [handlers](GdkEvent*) -> gboolean {
    handlers.on_close_requested();
    return GDK_EVENT_STOP;
  });
  on_signal(window, "notify::is-active", [window, handlers](GParamSpec*) {
    handlers.on_focus_changed(gtk_window_is_active(window));
  });
}

Window::~Window() {
  gtk_widget_destroy(GTK_WIDGET(native_->window));
}

void Window::show() {
  gtk_widget_show(GTK_WIDGET(native_->window));
}

void Window::hide() {
  gtk_widget_hide(GTK_WIDGET(native_->window));
}

void Window::minimize() {
  gtk_window_iconify(native_->window);
}

void Window::maximize() {
  gtk_window_maximize(native_->window);
}

void Window::toggle_maximize() {
  if (gtk_window_is_maximized(native_->window)) return gtk_window_unmaximize(native_->window);
  maximize();
}

void Window::set_focus() {
  if (!is_visible()) return;
  GtkWindow* window = native_->window;
  gtk_window_deiconify(window);
  gtk_window_present_with_time(window, current_time(gtk_widget_get_window(GTK_WIDGET(window))));
}

void Window::start_dragging() {
  if (!is_visible()) return;

  // The page's request takes a moment. After a quick click the button is up again, and a drag
  // would stick to the pointer.
  GdkWindow* surface = gtk_widget_get_window(GTK_WIDGET(native_->window));
  GdkSeat* seat = gdk_display_get_default_seat(gdk_window_get_display(surface));
  GdkModifierType held{};
  gdk_window_get_device_position(surface, gdk_seat_get_pointer(seat), nullptr, nullptr, &held);
  if ((held & GDK_BUTTON1_MASK) == 0) return;

  gtk_window_begin_move_drag(native_->window, GDK_BUTTON_PRIMARY, native_->last_press.x,
                             native_->last_press.y, GDK_CURRENT_TIME);
}

bool Window::is_visible() const {
  return gtk_widget_get_visible(GTK_WIDGET(native_->window));
}

bool Window::is_focused() const {
  GdkDisplay* display = gtk_widget_get_display(GTK_WIDGET(native_->window));
  if (!is_visible() || !GDK_IS_X11_DISPLAY(display)) return gtk_window_is_active(native_->window);

  // To GTK no window is active while a hotkey is held, which is just when this is asked.
  XID focus = 0;
  int revert_to = 0;
  XGetInputFocus(gdk_x11_display_get_xdisplay(display), &focus, &revert_to);
  return gdk_x11_window_lookup_for_display(display, focus) ==
         gtk_widget_get_window(GTK_WIDGET(native_->window));
}

void Window::run_script(const char* script, const std::string& argument,
                        std::function<void()> done) {
  using Done = std::function<void()>;
  const auto finished = [](GObject*, GAsyncResult*, gpointer data) {
    const std::unique_ptr<Done> callback(static_cast<Done*>(data));
    (*callback)();
  };
  // Unlike most calls that take a variant, this one does not take over a floating reference.
  const OwnedVariant variables(
      g_variant_ref_sink(g_variant_new_parsed("{'argument': <%s>}", argument.c_str())));
  webkit_web_view_call_async_javascript_function(native_->view, script, -1, variables.get(),
                                                 nullptr, nullptr, nullptr, finished,
                                                 new Done(std::move(done)));
}

}  // namespace zub::platform
