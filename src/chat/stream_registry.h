#pragma once

#include <set>
#include <string>

#include "base/guarded.h"

namespace zub {

/// The streams that are running, and those that were asked to stop. Thread-safe.
class StreamRegistry {
 public:
  /// Keeps a stream registered for as long as it lives.
  class Entry {
   public:
    Entry(StreamRegistry& registry, std::string id);
    ~Entry();
    Entry(const Entry&) = delete;
    Entry& operator=(const Entry&) = delete;

    bool is_cancelled() const;

   private:
    StreamRegistry& registry_;
    std::string id_;
  };

  /// The mark waits for a stream that has not started yet: the page's two calls may swap places.
  void cancel(const std::string& id);

  void cancel_active();

 private:
  struct Ids {
    std::set<std::string> active;
    std::set<std::string> cancelled;
  };

  Guarded<Ids> ids_;
};

}  // namespace zub
