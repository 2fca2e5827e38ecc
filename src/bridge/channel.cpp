/*
 * Turns answers and events into text entries and hands them to the page in batches, with one batch
 * under way at a time. Posting to an idle channel starts a chain on the main thread; each finished
 * delivery asks for the next batch, until the outbox is found empty. Paced events also leave a
 * callback under a receipt number, which runs when that receipt comes back or the page goes.
 */
#include "bridge/channel.h"

#include "bridge/wire.h"

namespace zub {

Channel::Channel(std::string window_label, Transport transport)
    : window_label_(std::move(window_label)), transport_(std::move(transport)) {}

void Channel::answer(uint64_t call_id, const Result<std::string>& answer) {
  post(wire::answer_entry(call_id, answer));
}

void Channel::emit(std::string_view event, const Json& payload) {
  post(wire::event_entry(event, payload));
}

void Channel::emit_paced(std::string_view event, const Json& payload,
                         std::function<void()> on_handled) {
  uint64_t receipt = 0;
  {
    // Stored before the post, so that a quick report from the page finds its callback. Numbers
    // start at 1.
    auto receipts = receipts_.lock();
    receipt = ++receipts->last;
    receipts->open.emplace(receipt, std::move(on_handled));
  }
  post(wire::event_entry(event, payload, receipt));
}

void Channel::mark_handled(uint64_t receipt) {
  // Taking the entry out makes a repeated or unknown receipt do nothing. The lock ends with this
  // statement, so the callback may use the channel again.
  const auto handled = receipts_.lock()->open.extract(receipt);
  if (handled) handled.mapped()();
}

void Channel::forget_page() {
  const auto abandoned = std::exchange(receipts_.lock()->open, {});
  for (const auto& [receipt, on_handled] : abandoned) on_handled();
}

void Channel::post(const std::string& entry) {
  {
    auto outbox = outbox_.lock();
    if (!outbox->entries.empty()) outbox->entries += ',';
    outbox->entries += entry;
    // When a chain is already running, it will pick this entry up.
    if (std::exchange(outbox->is_sending, true)) return;
  }
  transport_.run_on_main([self = shared_from_this()] { self->send_next_batch(); });
}

void Channel::send_next_batch() {
  std::string entries;
  {
    auto outbox = outbox_.lock();
    entries.swap(outbox->entries);
    // Cleared under the same lock as the swap; otherwise an entry posted in between could be left
    // with nobody to send it.
    outbox->is_sending = !entries.empty();
  }
  if (entries.empty()) return;
  transport_.deliver(fmt::format("[{}]", entries),
                     [self = shared_from_this()] { self->send_next_batch(); });
}

}  // namespace zub
