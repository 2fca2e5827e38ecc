#include "platform/linux/tray_menu.h"

namespace zub::platform {
namespace {

constexpr int root_id = 0;

constexpr const char* description = R"xml(<node><interface name="com.canonical.dbusmenu">
  <property name="Version" type="u" access="read"/>
  <property name="Status" type="s" access="read"/>
  <method name="GetLayout">
    <arg type="i"/><arg type="i"/><arg type="as"/>
    <arg type="u" direction="out"/><arg type="(ia{sv}av)" direction="out"/>
  </method>
  <method name="GetGroupProperties">
    <arg type="ai"/><arg type="as"/><arg type="a(ia{sv})" direction="out"/>
  </method>
  <method name="Event"><arg type="i"/><arg type="s"/><arg type="v"/><arg type="u"/></method>
  <method name="EventGroup"><arg type="a(isvu)"/><arg type="ai" direction="out"/></method>
  <method name="AboutToShow"><arg type="i"/><arg type="b" direction="out"/></method>
</interface></node>)xml";

GVariant* menu_property(std::string_view name) {
  return g_variant_new_parsed(name == "Version" ? "@u 3" : "'normal'");
}

int leading_id(GVariant* tuple) {
  int id = 0;
  g_variant_get_child(tuple, 0, "i", &id);
  return id;
}

}  // namespace

TrayMenu::TrayMenu(GDBusConnection* bus, std::vector<TrayMenuItem> items)
    : items_(std::move(items)),
      object_(bus, path, description, std::bind_front(&TrayMenu::call, this), menu_property) {}

GVariant* TrayMenu::call(std::string_view method, GVariant* arguments) const {
  if (method == "GetLayout") return g_variant_new("(u*)", 1, layout_of(leading_id(arguments)));
  if (method == "GetGroupProperties") return g_variant_new("(*)", all_properties());
  if (method == "AboutToShow") return g_variant_new("(b)", FALSE);
  if (method == "Event") {
    on_event(arguments);
    return nullptr;
  }

  const OwnedVariant events(g_variant_get_child_value(arguments, 0));
  for (gsize i = 0; i < g_variant_n_children(events.get()); ++i) {
    on_event(OwnedVariant(g_variant_get_child_value(events.get(), i)).get());
  }
  return g_variant_new_parsed("(@ai [],)");
}

const TrayMenuItem* TrayMenu::item_at(int id) const {
  return id > root_id && id <= std::ssize(items_) ? &items_[id - 1] : nullptr;
}

GVariant* TrayMenu::properties_of(int id) const {
  const TrayMenuItem* item = item_at(id);
  if (item == nullptr) return g_variant_new_parsed("{'children-display': <'submenu'>}");
  if (item->text.empty()) return g_variant_new_parsed("{'type': <'separator'>}");
  return g_variant_new_parsed("{'label': <%s>}", item->text.c_str());
}

GVariant* TrayMenu::layout_of(int id) const {
  GVariantBuilder children;
  g_variant_builder_init(&children, G_VARIANT_TYPE("av"));
  for (int child = 1; id == root_id && item_at(child) != nullptr; ++child) {
    g_variant_builder_add(&children, "v", layout_of(child));
  }
  return g_variant_new("(i*av)", id, properties_of(id), &children);
}

GVariant* TrayMenu::all_properties() const {
  GVariantBuilder entries;
  g_variant_builder_init(&entries, G_VARIANT_TYPE("a(ia{sv})"));
  for (int id = root_id; id <= std::ssize(items_); ++id) {
    g_variant_builder_add(&entries, "(i@a{sv})", id, properties_of(id));
  }
  return g_variant_builder_end(&entries);
}

void TrayMenu::on_event(GVariant* event) const {
  const char* kind = nullptr;
  g_variant_get_child(event, 1, "&s", &kind);
  const TrayMenuItem* item = item_at(leading_id(event));
  if (std::string_view(kind) == "clicked" && item != nullptr && item->on_chosen) item->on_chosen();
}

}  // namespace zub::platform
