#pragma once

#include <functional>
#include <memory>

#include "base/result.h"
#include "base/time.h"

namespace zub {

/// Runs `work` on a thread of its own that nobody waits for, so `work` must own what it uses.
Result<> start_thread(std::function<void()> work);

/// Runs `work` once for each core, all at the same time, and waits for them. The caller's thread is
/// one of them, so it runs at least once even when the system refuses more threads.
void run_on_every_core(const std::function<void()>& work);

/// Runs blocking work. A task never waits for another: when no thread is idle, one is added.
/// Destroying the pool does not wait for running tasks. Thread-safe.
class TaskPool {
 public:
  /// A thread that has had nothing to do for `idle_limit` ends.
  explicit TaskPool(Duration idle_limit = 10s);

  /// Fails, without running `task`, only when the system refuses another thread.
  Result<> run(std::function<void()> task);

 private:
  struct Shared;
  std::shared_ptr<Shared> shared_;
};

}  // namespace zub
