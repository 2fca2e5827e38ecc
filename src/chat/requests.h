#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/json.h"

// The records that the page sends. Their readers refuse any member that is not listed here.
namespace zub {

/// One answer, not streamed. The streamed requests ask for the same and more.
struct CompleteReq {
  std::string model;
  std::vector<Json> messages;
  std::optional<std::vector<Json>> tools;
  std::optional<double> temperature;
  std::optional<uint32_t> max_tokens;
  std::optional<std::string> mode;
  std::optional<std::string> effort;

  static Result<CompleteReq> read(const Json& value);
};

/// A streamed answer that may call tools.
struct TurnReq : CompleteReq {
  std::string stream_id;

  static Result<TurnReq> read(const Json& value);
};

/// A streamed answer; its reader takes no `tools`.
struct ChatReq : TurnReq {
  static Result<ChatReq> read(const Json& value);
};

/// A run of the service's own agent.
struct AgentReq {
  std::string stream_id;
  std::string model;
  std::vector<Json> messages;
  std::optional<std::string> chat_id;

  static Result<AgentReq> read(const Json& value);
};

}  // namespace zub
