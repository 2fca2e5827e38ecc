#include "chat/server_agent.h"

#include <algorithm>

#include "account/account.h"
#include "account/account_key.h"
#include "base/ascii.h"
#include "chat/agent_lines.h"
#include "net/http.h"
#include "net/http_status.h"
#include "zub/routing.h"

namespace zub {
namespace {

using Kind = HttpError::Kind;

constexpr size_t max_chat_id_bytes = 64;

bool is_chat_id(std::string_view text) {
  const auto is_allowed = [](char byte) {
    return is_ascii_alphanumeric(byte) || byte == '-' || byte == '_';
  };
  return !text.empty() && text.size() <= max_chat_id_bytes &&
         std::all_of(text.begin(), text.end(), is_allowed);
}

Result<HttpRequest> prepare_agent_request(SecretStore& store, const AccountState& account,
                                          AgentReq req) {
  const std::string model = resolve_model_alias(req.model);
  if (const auto known = find_model(model); !known) return fail(known.error());

  std::string url = service_url(account, "/api/v1/agent/stream");
  const auto key = account_key_for(store, account.dir, url);
  if (!key) return fail("Войдите в аккаунт Zub, чтобы пользоваться агентом");

  Json body{{"model", model}, {"surface", "ide"}};
  body["messages"] = std::move(req.messages);
  if (req.chat_id && is_chat_id(*req.chat_id)) body["chatId"] = *req.chat_id;
  return with_json({"POST", std::move(url), {bearer(*key)}}, body);
}

std::string agent_error_text(int status) {
  switch (status) {
    case http_status::bad_request:
      return "Пустой запрос к агенту";
    case http_status::unauthorized:
      return "Сессия Zub истекла: войдите в аккаунт заново";
    case http_status::forbidden:
      return "Сервер Zub отклонил запрос агента (403)";
    case http_status::not_found:
      return "Агент пока недоступен";
    default:
      return fmt::format("Агент: ошибка сервера ({})", status);
  }
}

Result<> verdict_without_response(const HttpError& error) {
  if (error.kind == Kind::stopped) return {};
  return fail(error.kind == Kind::timeout ? "Агент не ответил вовремя"
                                          : "Не удалось подключиться к серверу Zub");
}

Result<> relay_lines(HttpResponse& response, AgentLineReader reader) {
  while (true) {
    const auto piece = response.read_piece();
    if (!piece && piece.error().kind == Kind::stopped) return {};
    if (!piece) return fail(piece.error().text);
    if (!*piece) return reader.finish();

    if (auto fed = reader.feed(**piece); !fed) return fed;
  }
}

}  // namespace

Result<> agent_stream(const Emit& emit, SecretStore& store, const AccountState& account,
                      ChatState& chat, AgentReq req) {
  const StreamRegistry::Entry entry(chat.agent_streams, req.stream_id);
  const std::string event = "agent-" + req.stream_id;

  auto request = prepare_agent_request(store, account, std::move(req));
  if (!request) return fail(request.error());

  const HttpOptions options{
      .connect_limit = chat.limits.connect,
      .read_limit = chat.limits.agent_silence,
      .should_stop = [&] { return entry.is_cancelled(); },
  };
  auto response = send_request(std::move(*request), options);
  if (!response) return verdict_without_response(response.error());
  if (!response->is_success()) return fail(agent_error_text(response->status()));

  return relay_lines(*response, AgentLineReader([&](std::string_view json) { emit(event, json); }));
}

void agent_cancel(ChatState& chat, const std::string& stream_id) {
  chat.agent_streams.cancel(stream_id);
}

}  // namespace zub
