#include "platform/loopback.h"

#include <array>

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include "platform/linux/descriptor.h"

namespace zub::platform {
namespace {

constexpr size_t receive_size = 4096;

bool is_readable_within(const Descriptor& socket, Duration wait) {
  std::array watched{pollfd{socket.get(), POLLIN, 0}};
  return poll_until(watched, Clock::now() + wait);
}

class SocketConnection final : public Connection {
 public:
  explicit SocketConnection(Descriptor socket) : socket_(std::move(socket)) {
    const int on = 1;
    setsockopt(socket_.get(), IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
  }

  std::optional<std::string> receive(Duration wait) override {
    if (!is_readable_within(socket_, wait)) return "";

    std::array<char, receive_size> buffer;
    const size_t count = read_some(socket_, buffer).value_or(0);
    if (count == 0) return std::nullopt;
    return std::string(buffer.data(), count);
  }

  Result<> send(std::string_view bytes) override {
    while (!bytes.empty()) {
      const ssize_t count =
          TEMP_FAILURE_RETRY(::send(socket_.get(), bytes.data(), bytes.size(), MSG_NOSIGNAL));
      if (count < 0) return fail_with_errno();
      bytes.remove_prefix(count);
    }
    return {};
  }

 private:
  Descriptor socket_;
};

class SocketListener final : public Listener {
 public:
  SocketListener(Descriptor socket, uint16_t port) : socket_(std::move(socket)), port_(port) {}

  uint16_t port() const override { return port_; }

  Result<std::unique_ptr<Connection>> accept(Duration wait) override {
    if (!is_readable_within(socket_, wait)) return nullptr;

    Descriptor accepted(accept4(socket_.get(), nullptr, nullptr, SOCK_CLOEXEC));
    if (accepted) return std::make_unique<SocketConnection>(std::move(accepted));

    const bool peer_gave_up = errno == EAGAIN || errno == ECONNABORTED || errno == EINTR;
    if (peer_gave_up) return nullptr;
    return fail_with_errno();
  }

 private:
  Descriptor socket_;
  uint16_t port_;
};

}  // namespace

Result<std::unique_ptr<Listener>> listen_on_loopback() {
  Descriptor listening(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
  if (!listening) return fail_with_errno();

  sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
  auto* any_address = reinterpret_cast<sockaddr*>(&address);
  socklen_t size = sizeof address;
  if (bind(listening.get(), any_address, size) != 0) return fail_with_errno();
  if (listen(listening.get(), SOMAXCONN) != 0) return fail_with_errno();
  if (getsockname(listening.get(), any_address, &size) != 0) return fail_with_errno();

  return std::make_unique<SocketListener>(std::move(listening), ntohs(address.sin_port));
}

}  // namespace zub::platform
