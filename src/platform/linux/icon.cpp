#include "platform/linux/icon.h"

namespace zub::platform {

Result<OwnedObject<GdkPixbuf>> decode_icon(const std::string& png) {
  const OwnedObject<GInputStream> stream(
      g_memory_input_stream_new_from_data(png.data(), std::ssize(png), nullptr));
  ErrorSlot error;
  const OwnedObject<GdkPixbuf> icon(gdk_pixbuf_new_from_stream(stream.get(), nullptr, error.out()));
  if (!icon) return fail(error.message());
  return OwnedObject<GdkPixbuf>(gdk_pixbuf_add_alpha(icon.get(), FALSE, 0, 0, 0));
}

}  // namespace zub::platform
