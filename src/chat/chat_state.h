#pragma once

#include "base/time.h"
#include "chat/stream_registry.h"

namespace zub {

struct ChatLimits {
  Duration connect = 15s;
  /// From sending a streamed request to the first bytes of its body.
  Duration first_data = 180s;
  Duration between_data = 60s;
  /// For the whole of an answer that is not streamed.
  Duration completion = 300s;
  /// The server agent says nothing while one of its tools runs.
  Duration agent_silence = 300s;
  Duration screenshot = 30s;
  /// For the model list, the connection test and a warm-up.
  Duration probe = 10s;
};

struct ChatState {
  ChatLimits limits;
  StreamRegistry chat_streams;
  StreamRegistry agent_streams;
};

}  // namespace zub
