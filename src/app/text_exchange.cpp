#include "app/text_exchange.h"

#include "platform/dialogs.h"
#include "platform/files.h"

namespace zub {

Result<std::optional<std::string>> export_text(const platform::Window& parent,
                                               const std::string& default_name,
                                               std::string_view content) {
  const auto file = platform::pick_file_to_save(parent, default_name);
  if (!file) return std::nullopt;

  const auto written = platform::write_safely(*file, content);
  if (!written) return fail(written.error());
  return file->string();
}

Result<std::optional<std::string>> import_text(const platform::Window& parent,
                                               const std::vector<std::string>& extensions) {
  const auto file = platform::pick_file_to_open(parent, extensions);
  if (!file) return std::nullopt;

  auto text = platform::read_utf8(*file);
  if (!text) return fail(text.error());
  return std::move(*text);
}

}  // namespace zub
