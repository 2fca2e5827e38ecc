/*
 * Collects certificate files from an environment variable and from a folder, in that order. Only
 * names are judged; no file is opened here.
 */
#include "chat/extra_roots.h"

#include "base/text.h"
#include "platform/entries.h"
#include "platform/environment.h"

namespace zub {
namespace {

constexpr char path_list_separator = ':';

bool is_cert_file(const Path& path) {
  return path.extension() == ".pem" || path.extension() == ".crt";
}

}  // namespace

std::vector<Path> extra_root_files(const Path& data_dir) {
  std::vector<Path> files;
  const std::string listed = platform::environment_variable("BRIVEL_EXTRA_CA").value_or("");
  for (const std::string_view path : split(listed, path_list_separator)) {
    // An unset variable or a doubled separator, as in `a::b`, gives empty parts.
    if (!path.empty()) files.emplace_back(path);
  }

  const Path folder = data_dir / "certs";
  const auto entries = platform::read_folder(folder);
  // An unreadable folder is no error: the files from the variable still count.
  if (!entries) return files;

  for (const auto& entry : *entries) {
    if (is_cert_file(entry.name)) files.push_back(folder / entry.name);
  }
  return files;
}

}  // namespace zub
