#include "platform/credentials.h"

#include <latch>
#include <thread>

#include "platform/process.h"
#include "support/desktop_test.h"
#include "support/matchers.h"

namespace zub::platform {
namespace {

using namespace test;

using Credentials = DesktopTest;

// At start-up the window and the first tasks all ask for the account key.
TEST_F(Credentials, AnswerThreadsThatAllComeFirstAtOnce) {
  constexpr size_t reader_count = 8;
  // By another program, so that this one has no connection yet.
  const char* store = "printf value | secret-tool store --label test service race username user";
  ASSERT_EQ(run_process({"sh", {"-c", store}}).value().exit_code, 0);

  std::latch start(reader_count);
  std::vector<std::jthread> readers;
  while (readers.size() < reader_count) {
    readers.emplace_back([&] {
      start.arrive_and_wait();
      EXPECT_THAT(read_credential({"race", "user"}), Gives("value"));
    });
  }
}

}  // namespace
}  // namespace zub::platform
