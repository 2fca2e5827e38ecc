#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/json.h"
#include "base/result.h"
#include "workspace/fsguard.h"

namespace zub {

inline constexpr size_t max_search_hits = 500;

struct SearchHit {
  /// Begins with the root as the caller wrote it.
  std::string path;
  uint64_t line;
  std::string text;
};

void to_json(OrderedJson& json, const SearchHit& hit);

/// The first lines under `root` that hold `query` in any case. Files are read on every core, and
/// the hits come in the order of the walk all the same.
Result<std::vector<SearchHit>> search(const WorkspaceRoots& roots, std::string_view root,
                                      std::string_view query);

}  // namespace zub
