#include "bridge/bridge.h"

#include "base/crypto.h"
#include "bridge/wire.h"

namespace zub {
namespace {

constexpr size_t token_bytes = 16;

/// Libraries throw, when memory runs out for one, and the page must still get its answer.
Answer run_guarded(const CommandTable::Command& command, const Call& call) {
  try {
    return command.run(call);
  } catch (const std::exception& error) {
    return fail("command {} failed: {}", call.command, error.what());
  }
}

}  // namespace

Bridge::Bridge(CommandTable commands, const States& states)
    : commands_(std::move(commands)), states_(states), token_(to_hex(random_bytes(token_bytes))) {}

std::string Bridge::page_script() const {
  return wire::page_script(token_);
}

void Bridge::invoke_handler(std::string_view message, const std::shared_ptr<Channel>& channel) {
  auto parsed = wire::parse_message(message, token_);
  if (!parsed) return;

  if (std::holds_alternative<wire::StartedMessage>(*parsed)) return channel->forget_page();
  if (const auto* handled = std::get_if<wire::HandledMessage>(&*parsed)) {
    return channel->mark_handled(handled->receipt);
  }

  auto& [id, invocation] = std::get<wire::CallMessage>(*parsed);
  if (!invocation) return channel->answer(id, fail(invocation.error()));
  dispatch(id, {std::move(invocation->command), std::move(invocation->args), channel, states_});
}

void Bridge::dispatch(uint64_t id, Call call) {
  const auto channel = call.channel;
  const CommandTable::Command* command = commands_.find(call.command);
  if (command == nullptr) return channel->answer(id, fail("Command {} not found", call.command));
  if (!command->is_task) return channel->answer(id, run_guarded(*command, call));

  const auto started = tasks_.run([id, command, call = std::move(call)] {
    call.channel->answer(id, run_guarded(*command, call));
  });
  if (!started) channel->answer(id, fail(started.error()));
}

}  // namespace zub
