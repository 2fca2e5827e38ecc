#pragma once

#include <string>
#include <string_view>

#include "base/json.h"
#include "base/result.h"
#include "base/time.h"
#include "workspace/fsguard.h"

namespace zub {

struct DiagResult {
  /// Not zero when the tool found problems, which is still a result.
  int code;
  /// Standard output, then standard error.
  std::string out;
};

void to_json(OrderedJson& json, const DiagResult& result);

struct DiagOptions {
  Duration time_limit = 180s;
};

/// Runs the project's own "tsc" or "eslint" in `root`. Reading the report is left to the page, but
/// the files that eslint names in `root` are named with `root` as the caller spelt it.
Result<DiagResult> run_diag(const WorkspaceRoots& roots, std::string_view root,
                            std::string_view tool, const DiagOptions& options = {});

}  // namespace zub
