/*
 * Asks the service which models it offers, whether it answers and to get a model ready. The list
 * and the connection test share request_model_list, which sends no key and turns a bad status into
 * an error; only the list goes on to read the body. A warm-up sends the account's key and reports
 * failures to the log instead of the caller.
 */
#include "chat/models.h"

#include <algorithm>

#include "account/account.h"
#include "account/account_key.h"
#include "base/log.h"
#include "net/http.h"
#include "net/http_status.h"
#include "zub/catalog.h"
#include "zub/routing.h"

namespace zub {
namespace {

Result<HttpResponse> request_model_list(const AccountState& account, const ChatState& chat) {
  auto response = send_request({.url = service_url(account, "/api/v1/models")},
                               {.total_limit = chat.limits.probe});
  if (!response) return fail(response.error().text);
  if (!response->is_success()) return fail("HTTP {}", status_with_reason(response->status()));
  return std::move(*response);
}

std::vector<std::string> live_model_ids(const Json& response) {
  // `models` is read whenever `data` is not an array, even if `data` exists, say as a string.
  const auto listed =
      array_member(response, member(response, "data").is_array() ? "data" : "models");

  std::vector<std::string> ids;
  // Walking the catalogue instead of the reply fixes the order and drops repeated and unknown ids:
  // tern-2, other, tern-1-2, tern-2 gives tern-1-2, tern-2.
  for (const Model& model : load_catalog().models) {
    const auto is_model = [&](const Json& entry) { return text_member(entry, "id") == model.id; };
    if (model.is_selectable() && std::any_of(listed.begin(), listed.end(), is_model)) {
      ids.push_back(model.id);
    }
  }
  return ids;
}

}  // namespace

Result<std::vector<std::string>> zub_models(const AccountState& account, const ChatState& chat) {
  auto response = request_model_list(account, chat);
  if (!response) return fail(response.error());

  const auto list = response->read_json();
  if (!list) return fail(list.error().text);
  return live_model_ids(*list);
}

Result<std::string> test_zub(const AccountState& account, const ChatState& chat) {
  const auto response = request_model_list(account, chat);
  if (!response) return fail(response.error());
  return "OK";
}

void zub_warm(SecretStore& store, const AccountState& account, const ChatState& chat,
              std::string_view model) {
  const auto id = selectable_model_id(model);
  if (!id) {
    log_line("warm skipped: {}", id.error());
    return;
  }

  std::string url = service_url(account, "/api/v1/warm");
  // The key is looked up for this exact address, so this must come before `url` is moved into the
  // request.
  const auto key = account_key_for(store, account.dir, url);
  if (!key) return;

  const auto request = with_json({"POST", std::move(url), {bearer(*key)}}, {{"model", *id}});
  const auto response = send_request(request, {.total_limit = chat.limits.probe});
  if (!response) {
    const bool timed_out = response.error().kind == HttpError::Kind::timeout;
    log_line("warm {}: {}", *id, timed_out ? "timeout" : "network error");
  } else if (!response->is_success()) {
    log_line("warm {}: HTTP {}", *id, response->status());
  }
}

}  // namespace zub
