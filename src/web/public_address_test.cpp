/*
 * Pins both edges of the closed address blocks through is_public_address. The first test takes
 * addresses inside the blocks, mostly the last of each, and the second takes public ones, mostly
 * just past an edge. A prefix length that is off by one bit fails one of the two.
 */
#include "web/public_address.h"

#include <gtest/gtest.h>

namespace zub::test {
namespace {

TEST(PublicAddress, EveryClosedBlockReachesItsLastAddress) {
  for (const char* address : {"0.255.255.255",
                              "10.255.255.255",
                              "100.127.255.255",
                              "127.255.255.255",
                              "169.254.255.255",
                              "172.31.255.255",
                              "192.0.2.255",
                              "192.168.255.255",
                              "198.19.255.255",
                              "198.51.100.255",
                              "203.0.113.255",
                              "239.255.255.255",
                              "255.255.255.255",
                              "::",
                              "::1",
                              "::ffff:10.0.0.1",
                              "fdff::",
                              "febf::",
                              "ffff::",
                              "fe80::1%eth0",
                              "name"}) {
    EXPECT_FALSE(is_public_address(address)) << address;
  }
}

TEST(PublicAddress, TheirNeighboursArePublic) {
  for (const char* address :
       {"1.0.0.0", "11.0.0.0", "100.63.255.255", "126.255.255.255", "169.255.0.0", "172.15.255.255",
        "192.0.3.0", "192.169.0.0", "198.17.255.255", "198.51.101.0", "203.0.112.255",
        "223.255.255.255", "::2", "::ffff:8.8.8.8", "fe00::", "fec0::", "2001:db8::1"}) {
    EXPECT_TRUE(is_public_address(address)) << address;
  }
}

}  // namespace
}  // namespace zub::test
