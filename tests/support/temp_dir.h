#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/path.h"

namespace zub::test {

/// A new, empty folder that is removed with everything in it.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const Path& path() const { return path_; }
  Path operator/(const Path& relative) const { return path_ / relative; }

  /// Creates the file and its missing parents.
  Path write(const Path& relative, std::string_view content) const;
  std::string read(const Path& relative) const;
  bool has(const Path& relative) const;
  /// The names directly inside, sorted.
  std::vector<std::string> names() const;

 private:
  Path path_;
};

}  // namespace zub::test
