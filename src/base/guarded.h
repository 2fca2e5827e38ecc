#pragma once

#include <condition_variable>
#include <mutex>
#include <utility>

#include "base/time.h"

namespace zub {

/// A value and the lock that guards it. The value can be reached only through `lock()`.
template <class T>
class Guarded {
 public:
  /// Holds the lock for as long as it lives.
  template <class Value>
  class Locked {
   public:
    Locked(std::mutex& mutex, Value& value) : lock_(mutex), value_(&value) {}

    Value& operator*() const { return *value_; }
    Value* operator->() const { return value_; }

    /// Lets go of the lock until `signal` is notified and `ready()` holds.
    template <class Ready>
    void wait(std::condition_variable& signal, Ready ready) {
      signal.wait(lock_, ready);
    }

    /// Like `wait`; false when the time ran out first.
    template <class Ready>
    bool wait_for(std::condition_variable& signal, Duration limit, Ready ready) {
      return signal.wait_for(lock_, limit, ready);
    }

   private:
    std::unique_lock<std::mutex> lock_;
    Value* value_;
  };

  Guarded() = default;
  explicit Guarded(T value) : value_(std::move(value)) {}

  [[nodiscard]] Locked<T> lock() { return {mutex_, value_}; }
  [[nodiscard]] Locked<const T> lock() const { return {mutex_, value_}; }

 private:
  mutable std::mutex mutex_;
  T value_{};
};

}  // namespace zub
