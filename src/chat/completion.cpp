/*
 * Gets one whole answer and gives its message back as JSON. chat_complete prepares the request,
 * sends it under a single total time limit and hands the body to read_completion, which takes out
 * the first choice's message. A failed step ends the call with its own error text.
 */
#include "chat/completion.h"

#include "base/utf8.h"
#include "chat/chat_errors.h"
#include "chat/chat_request.h"
#include "chat/extra_roots.h"

namespace zub {
namespace {

Result<Json> read_completion(std::string_view body, const std::string& routed_model) {
  const auto answer = parse_json(to_valid_utf8(body));
  if (!answer) return fail("bad JSON: {}", answer.error());
  // A service error can come with status 200. Without this check, a body with only `error` would
  // pass as a null message.
  if (const auto error = reported_error(*answer)) return fail(*error);

  Json message = member(element(member(*answer, "choices"), 0), "message");
  if (message.is_object()) message["zub_model"] = routed_model;
  return Result<Json>(tl::in_place, std::move(message));
}

}  // namespace

Result<Json> chat_complete(SecretStore& store, const AccountState& account, const ChatState& chat,
                           CompleteReq req) {
  auto prepared = prepare_chat_request(store, account, std::move(req), Delivery::whole);
  if (!prepared) return fail(prepared.error());

  const HttpOptions options{
      .total_limit = chat.limits.completion,
      .extra_roots = extra_root_files(account.dir),
  };
  // Only the `request` member is moved from, so `routed_model` can still be read below.
  auto response = send_request(std::move(prepared->request), options);
  if (!response) return fail(response.error().text);
  if (!response->is_success()) return fail(chat_http_error_text(*response));

  const std::string body = response->read_body(max_json_body_bytes).value_or("");
  return read_completion(body, prepared->routed_model);
}

}  // namespace zub
