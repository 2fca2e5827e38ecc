/*
 * Turns the page's JSON into typed requests. Each reader fills a new record by giving read_record
 * the fields in wire order, and a member outside that list is refused.
 */
#include "chat/requests.h"

#include "base/json_reader.h"

// A record may also come as an array, so the order of each list is part of the wire format.
namespace zub {

Result<CompleteReq> CompleteReq::read(const Json& value) {
  CompleteReq req;
  return read_record(
      value, req, "CompleteReq", UnknownFields::refuse,
      {field("model", req.model), field("messages", req.messages), field("tools", req.tools),
       field("temperature", req.temperature), field("max_tokens", req.max_tokens),
       field("mode", req.mode), field("effort", req.effort)});
}

// As an array, `[1,2,"s","m",[],null,"fast","low"]` gives temperature 1, max_tokens 2, stream `s`,
// model `m`, no messages, no tools, mode `fast` and effort `low`.
Result<TurnReq> TurnReq::read(const Json& value) {
  TurnReq req;
  return read_record(value, req, "TurnReq", UnknownFields::refuse,
                     {field("temperature", req.temperature), field("max_tokens", req.max_tokens),
                      field("stream_id", req.stream_id), field("model", req.model),
                      field("messages", req.messages), field("tools", req.tools),
                      field("mode", req.mode), field("effort", req.effort)});
}

// Without `tools`, `mode` is sixth here but seventh in TurnReq, so the same array can't serve
// both. The inherited `tools` stays unset.
Result<ChatReq> ChatReq::read(const Json& value) {
  ChatReq req;
  return read_record(
      value, req, "ChatReq", UnknownFields::refuse,
      {field("temperature", req.temperature), field("max_tokens", req.max_tokens),
       field("stream_id", req.stream_id), field("model", req.model),
       field("messages", req.messages), field("mode", req.mode), field("effort", req.effort)});
}

// `chat_id` must stay last: an array may leave it off, and `["s","m",[]]` is then complete.
Result<AgentReq> AgentReq::read(const Json& value) {
  AgentReq req;
  return read_record(value, req, "AgentReq", UnknownFields::refuse,
                     {field("stream_id", req.stream_id), field("model", req.model),
                      field("messages", req.messages), defaulted_field("chat_id", req.chat_id)});
}

}  // namespace zub
