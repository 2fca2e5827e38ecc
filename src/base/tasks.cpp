#include "base/tasks.h"

#include <deque>
#include <thread>
#include <vector>

#include "base/guarded.h"
#include "base/system_error.h"

namespace zub {

Result<> start_thread(std::function<void()> work) {
  try {
    std::thread(std::move(work)).detach();
    return {};
  } catch (const std::system_error& error) {
    return fail(system_error_text(error.code()));
  }
}

void run_on_every_core(const std::function<void()>& work) {
  const unsigned cores = std::thread::hardware_concurrency();
  std::vector<std::jthread> threads;
  try {
    while (threads.size() + 1 < cores) threads.emplace_back(work);
  } catch (const std::system_error&) {
    // Those that did start share the work.
  }
  work();
}

struct TaskPool::Shared {
  struct Queue {
    std::deque<std::function<void()>> tasks;
    size_t idle_threads = 0;
  };

  /// Empty when the thread has been idle for too long.
  std::function<void()> next_task() {
    auto locked = queue.lock();
    ++locked->idle_threads;
    const bool found =
        locked.wait_for(task_added, idle_limit, [&] { return !locked->tasks.empty(); });
    --locked->idle_threads;
    if (!found) return {};

    auto task = std::move(locked->tasks.front());
    locked->tasks.pop_front();
    return task;
  }

  Duration idle_limit{};
  Guarded<Queue> queue;
  std::condition_variable task_added;
};

TaskPool::TaskPool(Duration idle_limit) : shared_(std::make_shared<Shared>()) {
  shared_->idle_limit = idle_limit;
}

Result<> TaskPool::run(std::function<void()> task) {
  if (auto queue = shared_->queue.lock(); queue->idle_threads > queue->tasks.size()) {
    queue->tasks.push_back(std::move(task));
    shared_->task_added.notify_one();
    return {};
  }

  return start_thread([shared = shared_, first = std::move(task)]() mutable {
    // Each task is destroyed before the wait for the next, and what it holds with it.
    std::exchange(first, nullptr)();
    while (auto next = shared->next_task()) next();
  });
}

}  // namespace zub
