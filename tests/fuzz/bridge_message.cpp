/*
 * Checks that a parsed bridge message began with the token, and that any call in it can be
 * answered in JSON.
 */
#include "bridge/wire.h"
#include "fuzz/fuzzer.h"

namespace zub {

void try_input(std::string_view bytes) {
  constexpr std::string_view token = "token";

  const auto message = wire::parse_message(bytes, token);
  if (!message) return;
  require(bytes.starts_with(token), "a message carries the token");

  const auto* call = std::get_if<wire::CallMessage>(&*message);
  if (!call) return;

  const auto& invocation = call->invocation;
  // Arguments and errors both come from the input, so both are sent back through the answer.
  const auto echo = [&]() -> Result<std::string> {
    if (!invocation) return fail(invocation.error());
    return to_json_text(Json(invocation->args));
  };
  require(parse_json(wire::answer_entry(call->id, echo())).has_value(), "every answer is JSON");
}

}  // namespace zub
