#pragma once

#include <gtest/gtest.h>

#include "platform/environment.h"

namespace zub::test {

/// The fixture of tests that use the keyring, the trash, the bus or the display. It keeps them off
/// the user's own.
class DesktopTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(platform::environment_variable("ZUB_VIRTUAL_DESKTOP"))
        << "run this test under scripts/virtual-desktop";
  }
};

}  // namespace zub::test
