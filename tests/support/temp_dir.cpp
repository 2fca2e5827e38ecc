#include "support/temp_dir.h"

#include <algorithm>
#include <fstream>
#include <iterator>

#include "base/crypto.h"

namespace zub::test {

namespace fs = std::filesystem;

TempDir::TempDir()
    : path_(fs::canonical(fs::temp_directory_path()) / ("zub-test-" + to_hex(random_bytes(8)))) {
  fs::create_directory(path_);
}

TempDir::~TempDir() {
  std::error_code ignored;
  fs::remove_all(path_, ignored);
}

Path TempDir::write(const Path& relative, std::string_view content) const {
  Path file = path_ / relative;
  fs::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << content;
  return file;
}

std::string TempDir::read(const Path& relative) const {
  std::ifstream file(path_ / relative, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), {}};
}

bool TempDir::has(const Path& relative) const {
  return fs::exists(fs::symlink_status(path_ / relative));
}

std::vector<std::string> TempDir::names() const {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(path_)) names.push_back(entry.path().filename());
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace zub::test
