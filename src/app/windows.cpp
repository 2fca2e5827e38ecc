#include "app/windows.h"

#include "app/debug_trace.h"
#include "app/dropped_files.h"
#include "bridge/wire.h"
#include "platform/event_loop.h"

namespace zub {

Windows::Windows(platform::WebEngineOptions options, Bridge& bridge)
    : engine_(std::move(options)), bridge_(bridge) {}

platform::Window& Windows::open(const std::string& label, const platform::WindowOptions& options,
                                std::function<void()> on_page_loaded) {
  Entry& entry = entries_[label];

  const auto deliver = [&entry](const std::string& batch, std::function<void()> done) {
    entry.window->run_script(wire::deliver_script, batch, std::move(done));
  };
  entry.channel = std::make_shared<Channel>(label, Transport{platform::run_on_main, deliver});

  const platform::WindowHandlers handlers{
      .on_message = [this,
                     &entry](auto message) { bridge_.invoke_handler(message, entry.channel); },
      .on_page_loaded = std::move(on_page_loaded),
      .on_close_requested = [this, label] { on_close_requested(label); },
      .on_focus_changed =
          [label, &entry](bool focused) {
            debug_trace("{} Focused({})", label, focused);
            entry.channel->emit("window-focus-changed", focused);
          },
      .on_files_dropped = std::bind_front(send_dropped_files, entry.channel),
  };
  entry.window = std::make_unique<platform::Window>(engine_, options, handlers);
  return *entry.window;
}

platform::Window* Windows::find(const std::string& label) const {
  const auto found = entries_.find(label);
  return found == entries_.end() ? nullptr : found->second.window.get();
}

void Windows::on_close_requested(const std::string& label) {
  debug_trace("{} CloseRequested", label);
  if (label != main_label) return find(label)->hide();

  // The page knows what is unsaved, so it decides between hiding, quitting and asking.
  for (const auto& [any_label, entry] : entries_) {
    entry.channel->emit("zub-close-requested", nullptr);
  }
}

}  // namespace zub
