#pragma once

#include <string>

#include "account/account_state.h"
#include "chat/requests.h"
#include "net/http_request.h"
#include "secrets/secret_store.h"

namespace zub {

enum class Delivery { whole, streamed };

struct PreparedChat {
  HttpRequest request;
  /// The model that will answer. For an image it may not be the one that the body names: the
  /// service makes the same switch itself.
  std::string routed_model;
};

/// Routes the page's request and turns it into the authorised request for the service.
Result<PreparedChat> prepare_chat_request(SecretStore& store, const AccountState& account,
                                          CompleteReq req, Delivery delivery);

}  // namespace zub
