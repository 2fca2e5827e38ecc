#include "platform/tray.h"

#include <optional>

#include "platform/linux/icon.h"
#include "platform/linux/tray_menu.h"

namespace zub::platform {
namespace {

constexpr const char* watcher_name = "org.kde.StatusNotifierWatcher";

constexpr const char* description = R"xml(<node><interface name="org.kde.StatusNotifierItem">
  <property name="Category" type="s" access="read"/>
  <property name="Id" type="s" access="read"/>
  <property name="Title" type="s" access="read"/>
  <property name="Status" type="s" access="read"/>
  <property name="IconName" type="s" access="read"/>
  <property name="IconPixmap" type="a(iiay)" access="read"/>
  <property name="ToolTip" type="(sa(iiay)ss)" access="read"/>
  <property name="ItemIsMenu" type="b" access="read"/>
  <property name="Menu" type="o" access="read"/>
  <method name="Activate"><arg type="i"/><arg type="i"/></method>
  <method name="SecondaryActivate"><arg type="i"/><arg type="i"/></method>
  <method name="Scroll"><arg type="i"/><arg type="s"/></method>
</interface></node>)xml";

/// The protocol wants the bytes of each pixel as alpha, red, green, blue.
GVariant* icon_pixmaps(const std::string& png) {
  const auto icon = decode_icon(png);
  if (!icon) return g_variant_new_parsed("@a(iiay) []");

  constexpr int pixel_bytes = 4;
  const int width = gdk_pixbuf_get_width(icon->get());
  const int height = gdk_pixbuf_get_height(icon->get());
  std::vector<guint8> argb;
  for (int y = 0; y < height; ++y) {
    const guint8* rgba =
        gdk_pixbuf_read_pixels(icon->get()) + y * gdk_pixbuf_get_rowstride(icon->get());
    for (int x = 0; x < width; ++x, rgba += pixel_bytes) {
      argb.insert(argb.end(), {rgba[3], rgba[0], rgba[1], rgba[2]});
    }
  }

  GVariant* bytes = g_variant_new_fixed_array(G_VARIANT_TYPE_BYTE, argb.data(), argb.size(), 1);
  return g_variant_new_parsed("[(%i, %i, %@ay)]", width, height, bytes);
}

GVariant* item_property(const TrayOptions& options, std::string_view name) {
  if (name == "Category") return g_variant_new_string("ApplicationStatus");
  if (name == "Id") return g_variant_new_string(options.id.c_str());
  if (name == "Title") return g_variant_new_string(options.tooltip.c_str());
  if (name == "Status") return g_variant_new_string("Active");
  if (name == "IconName") return g_variant_new_string("");
  if (name == "IconPixmap") return icon_pixmaps(options.icon_png);
  if (name == "ItemIsMenu") return g_variant_new_boolean(FALSE);
  if (name == "Menu") return g_variant_new_object_path(TrayMenu::path);
  return g_variant_new_parsed("('', @a(iiay) [], %s, '')", options.tooltip.c_str());
}

}  // namespace

struct Tray::Native {
  TrayOptions options;
  Bus bus;
  std::optional<TrayMenu> menu;
  std::optional<BusObject> item;
  guint watch = 0;
  bool is_shown = false;
};

Tray::Tray(TrayOptions given) : native_(new Native{std::move(given)}) {
  TrayOptions& options = native_->options;
  auto bus = session_bus();
  if (!bus) {
    options.on_unavailable(bus.error());
    return;
  }
  native_->bus = std::move(*bus);

  const auto on_method = [&options](std::string_view method, GVariant*) -> GVariant* {
    if (method == "Activate") options.on_left_click();
    return nullptr;
  };
  native_->menu.emplace(native_->bus.get(), options.menu);
  native_->item.emplace(native_->bus.get(), "/StatusNotifierItem", description, on_method,
                        std::bind_front(item_property, std::cref(options)));

  // A tray host forgets its items when it restarts, so each new one is told again.
  const GBusNameAppearedCallback register_with_host = [](GDBusConnection* connection, const char*,
                                                         const char*, gpointer native) {
    g_dbus_connection_call(connection, watcher_name, "/StatusNotifierWatcher", watcher_name,
                           "RegisterStatusNotifierItem",
                           g_variant_new("(s)", g_dbus_connection_get_unique_name(connection)),
                           nullptr, G_DBUS_CALL_FLAGS_NONE, -1, nullptr, nullptr, nullptr);
    static_cast<Native*>(native)->is_shown = true;
  };
  const GBusNameVanishedCallback report_no_host = [](GDBusConnection*, const char*,
                                                     gpointer native) {
    auto& tray = *static_cast<Native*>(native);
    tray.is_shown = false;
    tray.options.on_unavailable("the desktop runs no tray host");
  };
  native_->watch = g_bus_watch_name_on_connection(native_->bus.get(), watcher_name,
                                                  G_BUS_NAME_WATCHER_FLAGS_NONE, register_with_host,
                                                  report_no_host, native_.get(), nullptr);
}

Tray::~Tray() {
  if (native_->watch != 0) g_bus_unwatch_name(native_->watch);
}

bool Tray::is_shown() const {
  return native_->is_shown;
}

}  // namespace zub::platform
