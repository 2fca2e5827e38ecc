#pragma once

#include <atomic>
#include <memory>
#include <string_view>

#include "base/json.h"
#include "base/result.h"
#include "mcp/inbox.h"
#include "platform/piped_child.h"

namespace zub {

/// One started tool server, spoken to in JSON-RPC with one message a line. Any number of requests
/// may be in flight. Destroying it ends the server with all that it started. Thread-safe.
class McpServer {
 public:
  static Result<std::shared_ptr<McpServer>> start(const platform::Command& command);

  explicit McpServer(std::shared_ptr<platform::PipedChild> child) : child_(std::move(child)) {}
  ~McpServer() { stop(); }

  /// The handshake, which comes before any other request. Gives what the server says of itself.
  Result<Json> initialize(Duration limit);

  /// `limit` holds for writing the request, and once more for its answer.
  Result<Json> request(std::string_view method, Json params, Duration limit);

  bool is_running() const { return child_->is_running(); }

  /// Requests in flight fail at once.
  void stop() { child_->end(); }

 private:
  Result<> send(Json message, Duration limit);

  // The thread that reads the server shares these two.
  std::shared_ptr<platform::PipedChild> child_;
  std::shared_ptr<Inbox> inbox_ = std::make_shared<Inbox>();

  std::atomic<uint64_t> next_id_ = 1;
};

}  // namespace zub
