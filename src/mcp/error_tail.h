#pragma once

#include <string>
#include <string_view>

namespace zub {

/// Keeps the end of a server's error output, however much of it there is.
class ErrorTail {
 public:
  void append(std::string_view bytes);

  /// As much as an error text may carry, as valid UTF-8 with plain line feeds.
  std::string last_chars() const;

 private:
  std::string bytes_;
};

}  // namespace zub
