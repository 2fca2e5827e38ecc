#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "base/json.h"
#include "base/result.h"

namespace zub {

struct McpAnswer {
  uint64_t id;
  /// The answer's `result`, or the text for its `error`.
  Result<Json> outcome;
};

/// A line that is not UTF-8 or never ends. It may have been the answer to any request.
struct GarbledLine {};

/// Finds the answers in a server's output, which arrives in pieces cut at any byte. Requests,
/// notifications and lines that are not JSON are dropped.
class AnswerReader {
 public:
  using Finding = std::variant<McpAnswer, GarbledLine>;

  explicit AnswerReader(size_t max_line_bytes = 64 * 1024 * 1024)
      : max_line_bytes_(max_line_bytes) {}

  std::vector<Finding> feed(std::string_view bytes);

 private:
  size_t max_line_bytes_;
  std::string line_;
  bool is_skipping_line_ = false;
};

}  // namespace zub
