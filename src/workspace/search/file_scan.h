#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/path.h"
#include "workspace/search/needle.h"

namespace zub {

struct MatchingLine {
  /// Counted from 1.
  uint64_t number;
  /// Trimmed, and cut to what a list of results can show.
  std::string text;
};

/// The first `limit` lines that hold the needle. None for a file that cannot be read or that is not
/// UTF-8 throughout. `buffer` is scratch space, worth keeping from file to file.
std::vector<MatchingLine> scan_file(const Path& file, const Needle& needle, size_t limit,
                                    std::string& buffer);

}  // namespace zub
