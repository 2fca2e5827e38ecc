#include "platform/dialogs.h"

#include <future>

#include "platform/event_loop.h"
#include "platform/linux/glib.h"
#include "platform/linux/question_box.h"
#include "platform/linux/signals.h"
#include "platform/linux/window.h"

namespace zub::platform {
namespace {

/// Runs `show` on the main thread and waits until it calls the function that it is given.
template <class Answer, class Show>
Answer wait_for_answer(Show show) {
  const auto promise = std::make_shared<std::promise<Answer>>();
  auto answer = promise->get_future();
  run_on_main([=] { show([promise](Answer given) { promise->set_value(std::move(given)); }); });
  return answer.get();
}

std::optional<Path> choose(const Window& parent, GtkFileChooserAction action,
                           const std::function<void(GtkFileChooser*)>& prepare) {
  return wait_for_answer<std::optional<Path>>([&parent, action, prepare](auto answer) {
    GtkFileChooserNative* dialog =
        gtk_file_chooser_native_new(nullptr, parent.native().window, action, nullptr, nullptr);
    prepare(GTK_FILE_CHOOSER(dialog));

    on_signal(dialog, "response", [dialog, answer](int response) {
      const OwnedObject<GtkFileChooserNative> owner(dialog);
      const OwnedText chosen(gtk_file_chooser_get_filename(GTK_FILE_CHOOSER(dialog)));
      const bool accepted = response == GTK_RESPONSE_ACCEPT && chosen;
      answer(accepted ? std::optional<Path>(chosen.get()) : std::nullopt);
    });
    gtk_native_dialog_set_modal(GTK_NATIVE_DIALOG(dialog), TRUE);
    gtk_native_dialog_show(GTK_NATIVE_DIALOG(dialog));
  });
}

}  // namespace

std::optional<Path> pick_folder(const Window& parent) {
  return choose(parent, GTK_FILE_CHOOSER_ACTION_SELECT_FOLDER, [](GtkFileChooser* chooser) {
    // Starting on its list of recent files, the chooser refuses a typed path.
    gtk_file_chooser_set_current_folder(chooser, g_get_home_dir());
  });
}

std::optional<Path> pick_file_to_open(const Window& parent,
                                      const std::vector<std::string>& extensions) {
  return choose(parent, GTK_FILE_CHOOSER_ACTION_OPEN, [extensions](GtkFileChooser* chooser) {
    if (extensions.empty()) return;

    GtkFileFilter* filter = gtk_file_filter_new();
    gtk_file_filter_set_name(filter, "file");
    for (const std::string& extension : extensions) {
      gtk_file_filter_add_pattern(filter, ("*." + extension).c_str());
    }
    gtk_file_chooser_add_filter(chooser, filter);
  });
}

std::optional<Path> pick_file_to_save(const Window& parent, const std::string& proposed_name) {
  return choose(parent, GTK_FILE_CHOOSER_ACTION_SAVE, [proposed_name](GtkFileChooser* chooser) {
    gtk_file_chooser_set_do_overwrite_confirmation(chooser, TRUE);
    gtk_file_chooser_set_current_name(chooser, proposed_name.c_str());
  });
}

bool ask_yes_no(const Window& parent, const std::string& title, const std::string& message) {
  return wait_for_answer<bool>([&parent, title, message](auto answer) {
    show_question_box(parent.native().window, title, message, answer);
  });
}

}  // namespace zub::platform
