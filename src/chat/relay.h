#pragma once

#include <string>
#include <vector>

#include "account/account_state.h"
#include "base/events.h"
#include "chat/chat_state.h"
#include "chat/requests.h"
#include "chat/tool_calls.h"
#include "secrets/secret_store.h"

namespace zub {

struct ChatTurnResult {
  std::string content;
  std::vector<ToolCall> tool_calls;
  /// The model that answered, after image routing.
  std::string zub_model;
};

void to_json(OrderedJson& json, const ChatTurnResult& result);

/// Streams the answer to the page as the events `chat-<id>` and `chat-<id>-think`, and blocks
/// until it has ended. A stopped turn that has written some text succeeds with what it has.
Result<ChatTurnResult> chat_turn(const Emit& emit, SecretStore& store, const AccountState& account,
                                 ChatState& chat, TurnReq req);

/// A turn without tools. Gives only the model that answered: the page has the text already.
Result<std::string> chat_stream(const Emit& emit, SecretStore& store, const AccountState& account,
                                ChatState& chat, ChatReq req);

/// "*" stops every stream that is running now.
void chat_cancel(ChatState& chat, const std::string& stream_id);

}  // namespace zub
