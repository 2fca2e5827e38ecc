#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "base/result.h"
#include "base/time.h"

namespace zub::platform {

/// One accepted TCP connection, closed with this object.
class Connection {
 public:
  virtual ~Connection() = default;

  /// The next bytes: empty when none came within `wait`, nothing once the peer is gone.
  virtual std::optional<std::string> receive(Duration wait) = 0;

  virtual Result<> send(std::string_view bytes) = 0;
};

class Listener {
 public:
  virtual ~Listener() = default;

  virtual uint16_t port() const = 0;

  /// Null when nobody connected within `wait`.
  virtual Result<std::unique_ptr<Connection>> accept(Duration wait) = 0;
};

/// Listens on 127.0.0.1, on a port that the system chooses.
Result<std::unique_ptr<Listener>> listen_on_loopback();

}  // namespace zub::platform
