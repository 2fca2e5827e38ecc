#include "platform/linux/file_drop.h"

#include <utility>

#include "platform/linux/glib.h"
#include "platform/linux/signals.h"

namespace zub::platform {
namespace {

std::vector<DroppedFile> local_files_in(GtkSelectionData* data) {
  std::vector<DroppedFile> files;
  const Owned<char*, g_strfreev> uris(gtk_selection_data_get_uris(data));
  for (char** uri = uris.get(); uri != nullptr && *uri != nullptr; ++uri) {
    const OwnedText path(g_filename_from_uri(*uri, nullptr, nullptr));
    if (!path) continue;
    const OwnedText media_type(g_content_type_guess(path.get(), nullptr, 0, nullptr));
    files.push_back({path.get(), media_type.get()});
  }
  return files;
}

struct DropWatch {
  GtkWidget* view;
  std::function<void(FileDrop)> on_drop;
  /// The view asks for a drag's data as soon as it enters, and this listens in.
  std::vector<DroppedFile> dragged;
  GdkDragContext* drag = nullptr;
};

gboolean on_any_drop(GSignalInvocationHint*, guint, const GValue* arguments, gpointer data) {
  auto& watch = *static_cast<DropWatch*>(data);
  const bool is_watched = g_value_get_object(&arguments[0]) == watch.view &&
                          g_value_get_object(&arguments[1]) == watch.drag;
  if (is_watched && !watch.dragged.empty()) {
    watch.on_drop({g_value_get_int(&arguments[2]), g_value_get_int(&arguments[3]),
                   std::exchange(watch.dragged, {})});
  }
  return TRUE;
}

}  // namespace

void report_file_drops(GtkWidget* view, std::function<void(FileDrop)> on_drop) {
  const auto watch = std::make_shared<DropWatch>(DropWatch{view, std::move(on_drop)});
  on_signal(view, "drag-data-received",
            [watch](GdkDragContext* drag, int, int, GtkSelectionData* data, guint, guint) {
              // A drag comes in several forms, and only one of them is the list of files.
              auto files = local_files_in(data);
              if (drag != watch->drag || !files.empty()) watch->dragged = std::move(files);
              watch->drag = drag;
            });

  // The view's own handler ends this signal, so only a hook gets to see it.
  const guint signal = g_signal_lookup("drag-drop", GTK_TYPE_WIDGET);
  const gulong hook = g_signal_add_emission_hook(signal, 0, on_any_drop, watch.get(), nullptr);
  on_signal(view, "destroy", [signal, hook] { g_signal_remove_emission_hook(signal, hook); });
}

}  // namespace zub::platform
