/*
 * Starts a tool server as a child process and turns its two streams into answers to numbered
 * requests. Callers write to the child from their own threads, while one reader thread passes its
 * output to the inbox, where each request waits on a future. When the output ends, the reader
 * closes the inbox, which fails the requests still waiting.
 */
#include "mcp/server.h"

#include "base/tasks.h"

namespace zub {
namespace {

Json initialize_params() {
  return {{"capabilities", Json::object()},
          {"clientInfo", {{"name", "zub-code"}, {"version", "0.1.0"}}},
          {"protocolVersion", "2025-06-18"}};
}

// One thread reads both streams, so a dying server's last words are in before its requests fail.
void read_mcp_server(platform::PipedChild& child, Inbox& inbox) {
  child.read_to_end([&](std::string_view bytes) { inbox.receive_output(bytes); },
                    [&](std::string_view bytes) { inbox.receive_error_output(bytes); });
  inbox.close();
}

}  // namespace

Result<std::shared_ptr<McpServer>> McpServer::start(const platform::Command& command) {
  const auto cannot_start = [&](const std::string& reason) {
    return fail("cannot start MCP server `{}`: {}", command.program, reason);
  };

  auto child = platform::PipedChild::start(command);
  if (!child) return cannot_start(child.error());

  auto server = std::make_shared<McpServer>(std::move(*child));
  // The thread holds the child and the inbox but not the server. If it held the server, the
  // destructor that ends the child could not run while the thread is still reading.
  const auto reader = start_thread(
      [child = server->child_, inbox = server->inbox_] { read_mcp_server(*child, *inbox); });
  if (!reader) return cannot_start(reader.error());
  return server;
}

Result<Json> McpServer::initialize(Duration limit) {
  auto result = request("initialize", initialize_params(), limit);
  if (!result) return result;

  // A notification has no id and gets no answer, so writing it is all there is to wait for.
  const auto notified =
      send({{"method", "notifications/initialized"}, {"params", Json::object()}}, limit);
  if (!notified) return fail(notified.error());
  return result;
}

Result<Json> McpServer::request(std::string_view method, Json params, Duration limit) {
  const uint64_t id = next_id_++;
  // Registered before sending, since a quick answer to an unknown id would be dropped.
  auto delivery = inbox_->expect(id);

  const auto sent = send({{"id", id}, {"method", method}, {"params", std::move(params)}}, limit);
  const bool is_delivered = sent && delivery.wait_for(limit) == std::future_status::ready;
  // Needed after a timeout or a failed write, when the entry would otherwise stay. An answer that
  // comes later is then ignored.
  inbox_->forget(id);
  if (!sent) return fail(sent.error());

  // Running out of time and being released by the inbox both end as an empty answer, hence the
  // shared error text.
  auto answer = is_delivered ? delivery.get() : std::nullopt;
  if (answer) return std::move(*answer);
  return fail("MCP `{}` failed: no response (server exited or timed out). stderr: {}", method,
              inbox_->stderr_tail());
}

Result<> McpServer::send(Json message, Duration limit) {
  message["jsonrpc"] = "2.0";
  const auto written = child_->write(to_json_text(message) + '\n', limit);
  if (!written) return fail("MCP write failed: {}", written.error());
  return {};
}

}  // namespace zub
