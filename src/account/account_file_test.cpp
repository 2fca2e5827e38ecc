/*
 * Tests the account file's functions on a real file in a temporary folder. Most tests write raw
 * content or pass an address, then compare both the result and the exact text left in the file.
 * The migration test uses a mock in place of the keyring, to see which key is handed over and how
 * often.
 */
#include "account/account_file.h"

#include "support/matchers.h"
#include "support/temp_dir.h"
#include "zub/catalog.h"

namespace zub {
namespace {

using namespace test;
using testing::StartsWith;

TEST(AccountFile, StoresAnAddressAsTypedAndDropsTheRest) {
  const TempDir dir;
  dir.write("account.json", R"({"keyId":1,"keyPrefix":"zub_a"})");

  // The no-break space in front must be trimmed like the plain one at the end, while the capitals
  // of the scheme and host stay as typed.
  EXPECT_THAT(set_base_url(dir.path(), "\u00a0HTTPS://Zub.test/a/// "),
              Gives("HTTPS://Zub.test/a"));
  EXPECT_EQ(dir.read("account.json"), R"({"baseUrl":"HTTPS://Zub.test/a"})");
  EXPECT_EQ(read_base_url(dir.path()), "HTTPS://Zub.test/a");
}

TEST(AccountFile, AllowsPlainHttpOnlyToThisComputer) {
  const TempDir dir;
  // The second and third only look local: one has a longer host name, the other has localhost as
  // its user part.
  const std::pair<const char*, const char*> refused[] = {
      {"http://192.168.0.1", "http:// разрешён только для localhost"},
      {"http://localhost.evil.test", "http:// разрешён только для localhost"},
      {"http://localhost@evil.test", "http:// разрешён только для localhost"},
      {"ftp://localhost", "адрес должен начинаться с http(s)"},
      {"zub.test", "некорректный адрес: "},
      {"", "некорректный адрес: "},
  };
  for (const auto& [address, error] : refused) {
    EXPECT_THAT(set_base_url(dir.path(), address), FailsWith(StartsWith(error))) << address;
  }
  // An address is checked before anything is written, so the refusals have not even created the
  // file.
  EXPECT_FALSE(dir.has("account.json"));

  for (const char* address : {"http://localhost", "http://127.0.0.1:80", "http://[::1]:3000"}) {
    EXPECT_THAT(set_base_url(dir.path(), address), Gives(address));
  }
}

TEST(AccountFile, FallsBackToTheDefaultAddressWhenMalformed) {
  const TempDir dir;
  // In turn: no content, JSON that is not an object, unfinished JSON, and an address that is not
  // text.
  for (const char* content : {"", "[1]", "{", R"({"baseUrl":5})"}) {
    dir.write("account.json", content);
    EXPECT_EQ(read_base_url(dir.path()), load_catalog().account.defaultBaseUrl) << content;
  }
}

TEST(AccountFile, GivesUpALegacyKeyOnlyOnceItIsSaved) {
  const TempDir dir;
  const std::string legacy = R"({"apiKey":"zub_old","api_key":"zub_older","key":5,"other":1})";
  dir.write("account.json", legacy);
  testing::MockFunction<Result<>(std::string_view)> save;
  // "key" holds a number, so "apiKey" is next in order. The mock allows exactly two calls, so the
  // test also fails if the last two migrations below call it.
  EXPECT_CALL(save, Call("zub_old"))
      .WillOnce(testing::Return(fail("locked")))
      .WillOnce(testing::Return(Result<>()));

  EXPECT_THAT(migrate_legacy_account_key(dir.path(), save.AsStdFunction()), FailsWith("locked"));
  // After the failed save the file is the same to the byte, and the second attempt can succeed.
  EXPECT_EQ(dir.read("account.json"), legacy);

  EXPECT_THAT(migrate_legacy_account_key(dir.path(), save.AsStdFunction()), Gives(true));
  EXPECT_EQ(dir.read("account.json"), R"({"other":1})");
  EXPECT_THAT(migrate_legacy_account_key(dir.path(), save.AsStdFunction()), Gives(false));

  // Saving an empty key would delete the stored one.
  dir.write("account.json", R"({"key":""})");
  EXPECT_THAT(migrate_legacy_account_key(dir.path(), save.AsStdFunction()), Gives(true));
}

}  // namespace
}  // namespace zub
