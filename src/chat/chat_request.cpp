/*
 * Prepares a chat completion request: it settles the model, the reasoning effort and the sign-in,
 * then builds the JSON body. Each step can end the work with its own error, and nothing is sent
 * from here. The request is taken by value, because routing changes it and its messages and tools
 * are moved into the body.
 */
#include "chat/chat_request.h"

#include <algorithm>

#include "account/account.h"
#include "zub/routing.h"

namespace zub {
namespace {

constexpr double default_temperature = 0.7;
constexpr uint32_t default_max_tokens = 4096;

Json build_completion_body(CompleteReq req, const Reasoning& reasoning, Delivery delivery) {
  Json body{
      {"model", req.model},
      {"temperature", req.temperature.value_or(default_temperature)},
      {"max_tokens",
       std::max(req.max_tokens.value_or(default_max_tokens), reasoning.thinking_budget)},
      {"reasoning_effort", reasoning.effort},
      {"stream", delivery == Delivery::streamed},
      {"surface", "ide"},
  };
  body["messages"] = std::move(req.messages);

  // An empty tool list is left out together with `tool_choice`.
  if (req.tools && !req.tools->empty()) {
    body["tools"] = std::move(*req.tools);
    body["tool_choice"] = "auto";
  }
  if (req.mode) body["mode"] = *req.mode;
  if (req.effort) body["effort"] = *req.effort;
  return body;
}

}  // namespace

Result<PreparedChat> prepare_chat_request(SecretStore& store, const AccountState& account,
                                          CompleteReq req, Delivery delivery) {
  // Aliases are resolved first, so that a difference found below can only come from vision
  // routing.
  req.model = resolve_model_alias(req.model);
  const std::string routed_model = route_vision_model(req.model, req.messages);
  // A request routed to another model gets the vision prompt and loses its tools.
  if (routed_model != req.model) {
    apply_vision_prompt(req.messages);
    req.tools.reset();
  }

  // Checked after routing, against the model finally chosen. This and the effort check come before
  // the sign-in, so a request refused here needs no account.
  const auto capable = require_vision_model(routed_model, req.messages);
  if (!capable) return fail(capable.error());

  const auto reasoning = resolve_mode_effort(req.mode, req.effort);
  if (!reasoning) return fail(reasoning.error());

  const auto request = service_auth(store, account);
  if (!request) return fail(request.error());

  const Json body = build_completion_body(std::move(req), *reasoning, delivery);
  return PreparedChat{with_json(*request, body), routed_model};
}

}  // namespace zub
