#include "platform/linux/bus.h"

namespace zub::platform {

Result<Bus> session_bus() {
  ErrorSlot error;
  Bus bus(g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, error.out()));
  if (!bus) return fail(error.message());

  // Losing the bus costs the tray and the keyring. It must not cost the unsaved files too.
  g_dbus_connection_set_exit_on_close(bus.get(), FALSE);
  return bus;
}

BusObject::BusObject(GDBusConnection* bus, const char* path, const char* description_xml,
                     OnMethod on_method, OnProperty on_property)
    : bus_(bus), on_method_(std::move(on_method)), on_property_(std::move(on_property)) {
  const GDBusInterfaceVTable handlers{
      .method_call =
          [](GDBusConnection*, const char*, const char*, const char*, const char* method,
             GVariant* arguments, GDBusMethodInvocation* call, gpointer self) {
            GVariant* results = static_cast<BusObject*>(self)->on_method_(method, arguments);
            g_dbus_method_invocation_return_value(call, results);
          },
      .get_property =
          [](GDBusConnection*, const char*, const char*, const char*, const char* property,
             GError**,
             gpointer self) { return static_cast<BusObject*>(self)->on_property_(property); },
  };

  const Owned<GDBusNodeInfo, g_dbus_node_info_unref> node(
      g_dbus_node_info_new_for_xml(description_xml, nullptr));
  registration_ = g_dbus_connection_register_object(bus, path, node->interfaces[0], &handlers, this,
                                                    nullptr, nullptr);
}

BusObject::~BusObject() {
  g_dbus_connection_unregister_object(bus_, registration_);
}

}  // namespace zub::platform
