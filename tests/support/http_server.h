#pragma once

#include <atomic>
#include <thread>

#include "base/guarded.h"
#include "support/http_exchange.h"
#include "support/private_authority.h"

namespace zub::test {

/// A scripted HTTP server on a loopback port. Each connection is served on a thread of its own.
///
///     server.on("POST /login", reply(401, R"({"error":"no"})"));
///     server.on("GET /events", stream({"data: 1\n"}, Ending::stall));
class HttpServer {
 public:
  /// Speaks https when given an authority, which must outlive it.
  explicit HttpServer(const PrivateAuthority* authority = nullptr);

  /// Sets or replaces the handler of a method and path. Any other request is answered 404.
  void on(const std::string& route, Handler handler);

  uint16_t port() const { return listener_->port(); }
  std::string url(std::string_view path = "") const;

  /// In the order of their arrival. A request is here before its handler starts.
  std::vector<ReceivedRequest> requests() const;
  std::vector<std::string> routes() const;

  size_t open_connections() const { return open_connections_; }

 private:
  void accept_until(const std::stop_token& stop);
  void serve(platform::Connection& connection, const std::stop_token& stop);

  const PrivateAuthority* authority_;
  std::unique_ptr<platform::Listener> listener_;
  Guarded<std::map<std::string, Handler>> handlers_;
  Guarded<std::vector<ReceivedRequest>> requests_;
  std::atomic<size_t> open_connections_ = 0;
  std::jthread acceptor_;
};

/// An address on this computer that refuses connections.
std::string unreachable_url();

}  // namespace zub::test
