#pragma once

#include <functional>
#include <string_view>

#include <gio/gio.h>

#include "base/result.h"
#include "platform/linux/glib.h"

namespace zub::platform {

using Bus = OwnedObject<GDBusConnection>;

Result<Bus> session_bus();

/// One interface, served on the main thread for as long as this lives. The bus library has checked
/// names and argument types against the description before a handler is asked.
class BusObject {
 public:
  /// Gives the floating tuple of results, or null for a method that has none.
  using OnMethod = std::function<GVariant*(std::string_view method, GVariant* arguments)>;
  /// Gives the floating value.
  using OnProperty = std::function<GVariant*(std::string_view property)>;

  BusObject(GDBusConnection* bus, const char* path, const char* description_xml, OnMethod on_method,
            OnProperty on_property);
  ~BusObject();
  BusObject(const BusObject&) = delete;
  BusObject& operator=(const BusObject&) = delete;

 private:
  GDBusConnection* bus_;
  OnMethod on_method_;
  OnProperty on_property_;
  guint registration_ = 0;
};

}  // namespace zub::platform
