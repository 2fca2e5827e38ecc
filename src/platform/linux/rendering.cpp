#include "platform/linux/rendering.h"

#include <filesystem>

namespace zub::platform {
namespace {

bool has_graphics_device() {
  std::error_code error;
  for (std::filesystem::directory_iterator device("/dev/dri", error), end; device != end;
       device.increment(error)) {
    if (device->path().filename().native().starts_with("renderD")) return true;
  }
  return false;
}

}  // namespace

void choose_rendering(WebKitSettings* settings) {
  if (has_graphics_device()) return;
  webkit_settings_set_hardware_acceleration_policy(settings,
                                                   WEBKIT_HARDWARE_ACCELERATION_POLICY_NEVER);
}

}  // namespace zub::platform
