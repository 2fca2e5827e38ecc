#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "base/result.h"

namespace zub {

inline constexpr size_t max_stream_line_bytes = 16 * 1024 * 1024;

/// Finds the lines of a body that arrives in pieces cut at any byte.
class LineSplitter {
 public:
  /// Gets a line as valid UTF-8, trimmed of white space.
  using OnLine = std::function<Result<>(std::string_view line)>;

  /// Hands on each line that `bytes` completes. Ends at the first failure of `on_line`, or when a
  /// line grows past `max_stream_line_bytes`.
  Result<> feed(std::string_view bytes, const OnLine& on_line);

 private:
  std::string unfinished_;
};

}  // namespace zub
