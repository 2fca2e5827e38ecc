#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "base/result.h"
#include "base/time.h"
#include "platform/process.h"

namespace zub::platform {

/// A running program that the host talks to over its standard streams. Destroying it ends it.
/// Thread-safe, except that only one thread may call `read_to_end`.
class PipedChild {
 public:
  using OnBytes = std::function<void(std::string_view bytes)>;

  static Result<std::unique_ptr<PipedChild>> start(const Command& command);
  virtual ~PipedChild() = default;

  /// Never mixes the bytes of two calls. After one failure every call fails, since the program may
  /// have got half a message.
  virtual Result<> write(std::string_view bytes, Duration limit) = 0;

  /// Hands on both streams until the program exits or closes its output, and then ends it. All that
  /// it wrote before that has been handed on when this returns.
  virtual void read_to_end(const OnBytes& on_output, const OnBytes& on_error_output) = 0;

  virtual bool is_running() const = 0;

  /// Kills the program with everything that it started, and waits until it is gone.
  virtual void end() = 0;
};

}  // namespace zub::platform
