#include "support/http_server.h"

namespace zub::test {
namespace {

constexpr Duration accept_slice = 10ms;

}  // namespace

HttpServer::HttpServer(const PrivateAuthority* authority)
    : authority_(authority),
      listener_(platform::listen_on_loopback().value()),
      acceptor_([this](const std::stop_token& stop) { accept_until(stop); }) {}

void HttpServer::on(const std::string& route, Handler handler) {
  handlers_.lock()->insert_or_assign(route, std::move(handler));
}

std::string HttpServer::url(std::string_view path) const {
  return fmt::format("{}://127.0.0.1:{}{}", authority_ ? "https" : "http", port(), path);
}

std::vector<ReceivedRequest> HttpServer::requests() const {
  return *requests_.lock();
}

std::vector<std::string> HttpServer::routes() const {
  std::vector<std::string> routes;
  for (const ReceivedRequest& request : requests()) routes.push_back(request.route());
  return routes;
}

void HttpServer::accept_until(const std::stop_token& stop) {
  std::vector<std::jthread> servers;
  while (!stop.stop_requested()) {
    auto connection = listener_->accept(accept_slice).value();
    if (!connection) continue;
    if (authority_) connection = authority_->secure(std::move(connection));

    ++open_connections_;
    servers.emplace_back([this, stop, connection = std::move(connection)]() mutable {
      serve(*connection, stop);
      connection.reset();
      --open_connections_;
    });
  }
}

void HttpServer::serve(platform::Connection& connection, const std::stop_token& stop) {
  Exchange exchange(connection, stop);
  if (!exchange.read_request()) return;

  const Handler handler = (*handlers_.lock())[exchange.request().route()];
  requests_.lock()->push_back(exchange.request());
  (handler ? handler : reply(404))(exchange);
}

std::string unreachable_url() {
  // A privileged port, so no server of another test can come to own it.
  return "http://127.0.0.1:1";
}

}  // namespace zub::test
