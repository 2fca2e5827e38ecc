#pragma once

#include <vector>

#include "platform/linux/bus.h"
#include "platform/tray.h"

namespace zub::platform {

/// Serves a flat menu that never changes over the dbusmenu protocol. The root has the id 0 and the
/// items count from 1.
class TrayMenu {
 public:
  static constexpr const char* path = "/MenuBar";

  TrayMenu(GDBusConnection* bus, std::vector<TrayMenuItem> items);

 private:
  GVariant* call(std::string_view method, GVariant* arguments) const;
  const TrayMenuItem* item_at(int id) const;
  GVariant* properties_of(int id) const;
  GVariant* layout_of(int id) const;
  GVariant* all_properties() const;
  void on_event(GVariant* event) const;

  std::vector<TrayMenuItem> items_;
  BusObject object_;
};

}  // namespace zub::platform
