/*
 * Checks the token's life in the real keychain calls, and which client ids may enter the
 * authorization address.
 */
#include "yadisk/token.h"

#include "support/desktop_test.h"
#include "support/matchers.h"

namespace zub::test {
namespace {

using testing::EndsWith;
using testing::StartsWith;
using YadiskToken = DesktopTest;

TEST_F(YadiskToken, IsKeptUntilSignOutAndABadOneDoesNotReplaceIt) {
  // Five two-byte letters are exactly the 10 bytes required, once the white space around them is
  // gone.
  EXPECT_THAT(yadisk_set_token(" токен\n"), Succeeds());

  // The first has 10 bytes only with its trailing space; the last shows that a no-break space
  // separates words too.
  for (const char* bad : {"123456789 ", "12345 67890", "12345\u00A067890"}) {
    EXPECT_THAT(yadisk_set_token(bad), FailsWith("токен похож на недействительный"));
  }
  // This one passes the length check and fails in the store itself, and the old token must survive
  // that as well.
  EXPECT_THAT(yadisk_set_token(std::string(1281, 'a')),
              FailsWith(StartsWith("keychain write failed: ")));
  EXPECT_THAT(read_yadisk_token(), Gives("токен"));

  EXPECT_THAT(yadisk_logout(), Succeeds());
  // Signing out with nothing stored is a success.
  EXPECT_THAT(yadisk_logout(), Succeeds());
  EXPECT_THAT(read_yadisk_token(), Gives(std::nullopt));
}

TEST(YadiskAuthorize, TakesOnlyAnIdOfLettersAndDigits) {
  EXPECT_THAT(yadisk_authorize_url(" abc123 "),
              Gives(EndsWith("/authorize?response_type=token&client_id=abc123")));
  for (const char* bad : {"", " ", "abc-123", "abc&scope=all", "я"}) {
    EXPECT_THAT(yadisk_authorize_url(bad), FailsWith("недопустимый client_id"));
  }
}

}  // namespace
}  // namespace zub::test
