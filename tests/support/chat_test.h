#pragma once

#include "base/events.h"
#include "chat/chat_state.h"
#include "support/service_test.h"

namespace zub::test {

/// A signed-in host, and a page that notes each event as "{event} {text}".
class ChatTest : public ServiceTest {
 protected:
  static constexpr const char* completions = "POST /api/v1/chat/completions";
  static constexpr const char* model = "zub-tern-2";

  ChatTest() { sign_in(); }

  std::vector<std::string> events() const { return *events_.lock(); }

  ChatState chat;
  const Emit emit = [this](std::string_view event, std::string_view text) {
    events_.lock()->push_back(fmt::format("{} {}", event, text));
  };

 private:
  Guarded<std::vector<std::string>> events_;
};

}  // namespace zub::test
