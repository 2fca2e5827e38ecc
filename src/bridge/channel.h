#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "base/guarded.h"
#include "base/json.h"

namespace zub {

/// How a channel reaches its page.
struct Transport {
  /// Arranges for the work to run on the main thread. Called from any thread.
  std::function<void(std::function<void()> work)> run_on_main;
  /// Hands the page a batch, and calls `done` when it is through with it or cannot be reached.
  /// Called on the main thread.
  std::function<void(const std::string& batch, std::function<void()> done)> deliver;
};

/// Carries answers and events to one window's page, all in the order given. Whatever piles up while
/// the page works on a batch travels as the next, so a fast stream costs few crossings.
///
/// Thread-safe. Create it with `std::make_shared`.
class Channel : public std::enable_shared_from_this<Channel> {
 public:
  Channel(std::string window_label, Transport transport);

  const std::string& window_label() const { return window_label_; }

  /// `answer` holds JSON text.
  void answer(uint64_t call_id, const Result<std::string>& answer);

  void emit(std::string_view event, const Json& payload);

  /// `on_handled` runs once: at `mark_handled` of the event's receipt, or at `forget_page`.
  void emit_paced(std::string_view event, const Json& payload, std::function<void()> on_handled);

  void mark_handled(uint64_t receipt);

  /// The page is gone, and will never report on the paced events that it was sent.
  void forget_page();

 private:
  struct Outbox {
    /// Entries joined by commas.
    std::string entries;
    bool is_sending = false;
  };

  struct Receipts {
    uint64_t last = 0;
    std::map<uint64_t, std::function<void()>> open;
  };

  void post(const std::string& entry);
  void send_next_batch();

  const std::string window_label_;
  const Transport transport_;
  Guarded<Outbox> outbox_;
  Guarded<Receipts> receipts_;
};

}  // namespace zub
