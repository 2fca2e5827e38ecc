#include "platform/autostart.h"

#include "base/system_error.h"
#include "base/text.h"
#include "platform/files.h"
#include "platform/linux/glib.h"

namespace zub::platform {
namespace {

using KeyFile = Owned<GKeyFile, g_key_file_unref>;

constexpr const char* group = G_KEY_FILE_DESKTOP_GROUP;

Path file_of(const AutostartEntry& entry) {
  return Path(g_get_user_config_dir()) / "autostart" / (entry.identifier + ".desktop");
}

/// One word of a desktop entry's command line, in which "%" starts a field code.
std::string quote(std::string_view word) {
  std::string escaped;
  for (const char byte : word) {
    if (std::string_view("\"`$\\").find(byte) != std::string_view::npos) escaped += '\\';
    if (byte == '%') escaped += '%';
    escaped += byte;
  }
  const bool is_plain = word.find_first_of(" \t\n\"'\\><~|&;$*?#()`") == std::string_view::npos;
  return is_plain ? escaped : fmt::format("\"{}\"", escaped);
}

bool has_value(GKeyFile* keys, const char* key, std::string_view expected) {
  const OwnedText value(g_key_file_get_value(keys, group, key, nullptr));
  return value && trim(value.get()) == expected;
}

}  // namespace

Result<bool> is_autostart_enabled(const AutostartEntry& entry) {
  std::error_code error;
  if (!std::filesystem::exists(file_of(entry), error) && !error) return false;
  const auto text = read_bytes(file_of(entry));
  if (!text) return fail(text.error());

  // The desktop starts nothing from an entry that it cannot read.
  const KeyFile keys(g_key_file_new());
  return g_key_file_load_from_data(keys.get(), text->data(), text->size(), G_KEY_FILE_NONE,
                                   nullptr) &&
         !has_value(keys.get(), "Hidden", "true") &&
         !has_value(keys.get(), "X-GNOME-Autostart-enabled", "false");
}

Result<> enable_autostart(const AutostartEntry& entry) {
  std::string command_line = quote(entry.program.native());
  for (const std::string& arg : entry.args) command_line += ' ' + quote(arg);

  const KeyFile keys(g_key_file_new());
  g_key_file_set_string(keys.get(), group, "Type", "Application");
  g_key_file_set_string(keys.get(), group, "Name", entry.name.c_str());
  g_key_file_set_string(keys.get(), group, "Exec", command_line.c_str());
  const OwnedText text(g_key_file_to_data(keys.get(), nullptr, nullptr));

  const Path file = file_of(entry);
  if (auto created = create_private_dir(file.parent_path()); !created) return created;
  return write_safely(file, text.get());
}

Result<> disable_autostart(const AutostartEntry& entry) {
  std::error_code error;
  std::filesystem::remove(file_of(entry), error);
  if (error) return fail(system_error_text(error));
  return {};
}

}  // namespace zub::platform
