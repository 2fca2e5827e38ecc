#pragma once

#include <cstdint>
#include <future>
#include <map>
#include <optional>

#include "base/guarded.h"
#include "mcp/answer_reader.h"
#include "mcp/error_tail.h"

namespace zub {

/// Takes what a server writes and brings each answer to the request that waits for it. Thread-safe,
/// except that one thread does all the receiving.
class Inbox {
 public:
  /// Empty when no answer will come.
  using Delivery = std::optional<Result<Json>>;

  /// To be called before the request is sent.
  std::future<Delivery> expect(uint64_t id);
  void forget(uint64_t id);

  void receive_output(std::string_view bytes);
  void receive_error_output(std::string_view bytes);

  /// The server is gone, so nobody need wait, now or later.
  void close();

  std::string stderr_tail() const;

 private:
  struct Pending {
    std::map<uint64_t, std::promise<Delivery>> requests;
    bool is_closed = false;

    void release_all();
  };

  AnswerReader reader_;
  Guarded<Pending> pending_;
  Guarded<ErrorTail> stderr_;
};

}  // namespace zub
