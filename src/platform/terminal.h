#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "base/result.h"
#include "platform/process.h"

namespace zub::platform {

struct TerminalSize {
  uint16_t cols;
  uint16_t rows;
};

std::string default_shell();

/// A program on a pseudo-terminal of its own. One thread may read while others write and resize.
///
/// Destroying it hangs up, waits a moment for the program to take its leave, and then ends it with
/// everything that it started. When the program exits by itself, what it started is ended too.
class Terminal {
 public:
  static Result<std::unique_ptr<Terminal>> open(const Command& command, TerminalSize size);
  virtual ~Terminal() = default;

  /// Waits for output. Zero is the end.
  virtual size_t read(std::span<char> buffer) = 0;

  /// Waits for as long as the program does not read.
  virtual Result<> write(std::string_view bytes) = 0;

  virtual void resize(TerminalSize size) = 0;

  /// From now on `read` and `write` give up instead of waiting, also those under way.
  virtual void interrupt() = 0;
};

}  // namespace zub::platform
