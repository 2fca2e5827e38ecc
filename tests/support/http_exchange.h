#pragma once

#include <functional>
#include <map>
#include <optional>
#include <stop_token>
#include <string>
#include <vector>

#include "base/json.h"
#include "platform/loopback.h"

namespace zub::test {

using ReplyHeaders = std::vector<std::pair<std::string, std::string>>;

struct ReceivedRequest {
  std::string method;
  /// The path with its query.
  std::string target;
  /// By name in lower case.
  std::map<std::string, std::string> headers;
  std::string body;

  /// "POST /api/auth/login", without the query.
  std::string route() const;
  /// Empty when there is none.
  std::string header(const std::string& name) const;
  Json json() const;
};

/// The server's side of one connection, which closes when its handler returns.
class Exchange {
 public:
  Exchange(platform::Connection& connection, std::stop_token server_stop)
      : connection_(connection), server_stop_(std::move(server_stop)) {}

  /// False when the client left before its request was complete.
  bool read_request();
  const ReceivedRequest& request() const { return request_; }

  void reply(int status, std::string_view body, const ReplyHeaders& headers = {});

  /// Sends the head of a chunked reply. Without `finish` the client finds that reply cut off.
  void start(int status, const ReplyHeaders& headers = {});
  /// False once the client is gone.
  bool send(std::string_view piece);
  void finish();

  bool send_raw(std::string_view bytes);

  /// Stays silent until the client hangs up.
  void stall();

 private:
  bool receive_more(std::string& bytes);

  platform::Connection& connection_;
  std::stop_token server_stop_;
  ReceivedRequest request_;
};

using Handler = std::function<void(Exchange&)>;

Handler reply(int status, std::string body = "", ReplyHeaders headers = {});

/// What follows the last piece of a stream.
enum class Ending { finish, cut, stall, repeat };

Handler stream(std::vector<std::string> pieces, Ending ending = Ending::finish, int status = 200);

// These two send not even a head.
Handler stall();
Handler hang_up();

std::vector<std::string> byte_by_byte(std::string_view body);

/// Each handler serves one request, and the last one all that follow.
Handler in_turn(std::vector<Handler> handlers);

}  // namespace zub::test
