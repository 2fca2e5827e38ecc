#include "support/waiting.h"

#include <fstream>
#include <thread>

#include <fmt/core.h>

#include "base/text.h"
#include "base/time.h"

namespace zub::test {

bool eventually(const std::function<bool()>& condition) {
  const auto deadline = Clock::now() + 30s;
  while (!condition()) {
    if (Clock::now() > deadline) return false;
    std::this_thread::sleep_for(2ms);
  }
  return true;
}

bool process_runs(std::string_view pid) {
  std::string status;
  std::getline(std::ifstream(fmt::format("/proc/{}/stat", trim(pid))), status);
  return !status.empty() && !contains(status, ") Z ");
}

}  // namespace zub::test
