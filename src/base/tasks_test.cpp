#include "base/tasks.h"

#include <atomic>
#include <latch>

#include "support/matchers.h"
#include "support/waiting.h"

namespace zub::test {
namespace {

TEST(TaskPool, BlockedTasksNeverStarveAnother) {
  constexpr int task_count = 64;
  TaskPool pool(50ms);

  // The second round finds the threads of the first idle, or just leaving.
  for (int round = 0; round < 2; ++round) {
    auto all_running = std::make_shared<std::latch>(task_count);
    auto finished = std::make_shared<std::atomic<int>>(0);
    const auto task = [=] {
      all_running->arrive_and_wait();
      ++*finished;
    };
    for (int i = 0; i < task_count; ++i) ASSERT_THAT(pool.run(task), Succeeds());

    ASSERT_TRUE(eventually([&] { return *finished == task_count; }));
  }
}

TEST(TaskPool, LetsGoOfWhatAFinishedTaskHeld) {
  TaskPool pool(1h);
  auto held = std::make_shared<int>();

  ASSERT_THAT(pool.run([held] {}), Succeeds());

  EXPECT_TRUE(eventually([&] { return held.use_count() == 1; }));
}

}  // namespace
}  // namespace zub::test
