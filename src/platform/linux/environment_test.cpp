#include "platform/environment.h"

#include <cstdlib>

#include "base/text.h"
#include "platform/files.h"
#include "support/matchers.h"

namespace zub::platform {
namespace {

TEST(Environment, GivesTheKernelsHostNameWhateverTheVariableSays) {
  const std::string kernels = read_utf8("/proc/sys/kernel/hostname").value();
  setenv("HOSTNAME", "elsewhere", 1);

  EXPECT_EQ(host_name(), trim(kernels));
  unsetenv("HOSTNAME");
}

}  // namespace
}  // namespace zub::platform
