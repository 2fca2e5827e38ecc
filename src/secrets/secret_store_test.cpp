/*
 * Tests the secret functions against the desktop's credential store and against a backend that
 * forgets what it is given. The fixture pairs a KeychainBackend with a temporary folder and
 * empties both afterwards. The failure tests build their own store on ForgetfulBackend, whose set
 * succeeds while its get finds nothing and its remove fails.
 */
#include "secrets/secret_store.h"

#include <thread>

#include "base/json.h"
#include "platform/credentials.h"
#include "platform/process.h"
#include "secrets/keychain.h"
#include "support/desktop_test.h"
#include "support/matchers.h"
#include "support/temp_dir.h"

namespace zub::test {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;

/// Takes every value and keeps none.
class ForgetfulBackend : public SecretBackend {
  // Reports an absent name rather than an error, so a migration gets as far as comparing the
  // values.
  Result<std::optional<std::string>> get(std::string_view) override { return std::nullopt; }
  Result<> set(std::string_view, std::string_view) override { return {}; }
  Result<> remove(std::string_view) override { return fail("cannot delete"); }
};

class Secrets : public DesktopTest {
 protected:
  // Entries in the credential store would outlive the temporary folder. This body runs before the
  // members are destroyed, while the index that names those entries still exists.
  ~Secrets() override { ignore_failure(clear_secrets(store)); }

  // Must stay above `store`, whose initializer asks it for the path.
  TempDir dir;
  SecretStore store{dir.path(), std::make_unique<KeychainBackend>()};
};

TEST_F(Secrets, LiveInTheKeyringAndOnlyTheirNamesOnDisk) {
  ASSERT_THAT(set_secret(store, "search:brave", "first"), Succeeds());
  ASSERT_THAT(set_secret(store, "search:brave", "ключ"), Succeeds());

  // Asks a separate program, so the value is shown to be in the system's store under this service
  // and name, not merely remembered by the backend.
  const auto found = platform::run_process(
      {"secret-tool", {"lookup", "service", "dev.brivel.ide.secrets", "username", "search:brave"}});
  EXPECT_EQ(found.value().out, "ключ");
  EXPECT_THAT(get_secret(store, "search:brave"), Gives("ключ"));
  EXPECT_EQ(dir.read("secret_names.json"), R"(["search:brave"])");

  EXPECT_THAT(set_secret(store, "search:brave", ""), Succeeds());
  // Deleting a name that was never stored succeeds, which a repeated clear_secrets relies on.
  EXPECT_THAT(set_secret(store, "never stored", ""), Succeeds());
  EXPECT_THAT(get_secret(store, "search:brave"), Gives(std::nullopt));
  EXPECT_EQ(dir.read("secret_names.json"), "[]");
}

TEST_F(Secrets, ThePageCannotReachTheAccountKey) {
  // Goes past set_secret, which would refuse the prefix.
  ASSERT_THAT(store_secret(store, "zub:account", "zub_key"), Succeeds());

  EXPECT_THAT(get_secret(store, "zub:account"), FailsWith("недоступно для чтения из интерфейса"));
  EXPECT_THAT(set_secret(store, "zub:account", ""), FailsWith("используйте вход в аккаунт Zub"));
  EXPECT_THAT(get_secret(store, "zub"), Gives(std::nullopt));
  EXPECT_THAT(store.backend->get("zub:account"), Gives("zub_key"));

  // The index lists the host's names too, so clearing removes them along with the page's.
  EXPECT_THAT(clear_secrets(store), Succeeds());
  EXPECT_THAT(store.backend->get("zub:account"), Gives(std::nullopt));
  EXPECT_THAT(dir.names(), IsEmpty());
}

TEST_F(Secrets, RefuseWhatTheStoreCouldNotHold) {
  // The limit is 2560 bytes of UTF-16. The emoji takes two units, so 1278 + 2 = 1280 units fill it
  // exactly, and one more letter makes 2562 bytes.
  EXPECT_THAT(set_secret(store, "name", std::string(1278, 'x') + "😀"), Succeeds());
  EXPECT_THAT(set_secret(store, "name", std::string(1279, 'x') + "😀"),
              FailsWith("keychain write failed: Attribute 'password' is longer than platform "
                        "limit of 2560 chars"));

  // The explicit length of 10 keeps the NUL and what follows it; without it the string would end
  // at "name".
  for (const auto& name : {std::string(514, 'n'), std::string("name\0other", 10)}) {
    EXPECT_THAT(get_secret(store, name), FailsWith(StartsWith("keychain unavailable: ")));
  }

  // Written around the backend, because the byte FF never occurs in UTF-8. The first call of this
  // test put "name" in the index, so the fixture still cleans it up.
  ASSERT_THAT(platform::write_credential({"dev.brivel.ide.secrets", "name"}, "\xFF"), Succeeds());
  EXPECT_THAT(get_secret(store, "name"),
              FailsWith("не удалось прочитать из keychain: Data is not UTF-8 encoded"));
}

TEST_F(Secrets, MigrationWipesThePlainFile) {
  dir.write("secrets.json", R"({"search:tavily":"plain","unset":""})");

  // Both entries count, though the empty one reaches neither the backend nor the index.
  EXPECT_THAT(migrate_plain_secrets(store), Gives(2));

  EXPECT_THAT(get_secret(store, "search:tavily"), Gives("plain"));
  EXPECT_THAT(dir.names(), ElementsAre("secret_names.json"));
  EXPECT_EQ(dir.read("secret_names.json"), R"(["search:tavily"])");
  EXPECT_THAT(migrate_plain_secrets(store), Gives(0));
}

TEST(SecretMigration, KeepsTheFileAndShowsNoValueWhenItFails) {
  // One case for each stage that can fail: text cut off inside a string, valid JSON that is no
  // object, and a good file whose value does not read back.
  const std::pair<std::string_view, std::string> cases[] = {
      {R"({"name":"hunter2)", "secrets.json unreadable, kept as is: "},
      {R"("hunter2")", "secrets.json unreadable, kept as is: "},
      {R"({"name":"hunter2"})", "проверка keychain для name не прошла"},
  };
  for (const auto& [content, error] : cases) {
    const TempDir dir;
    SecretStore store(dir.path(), std::make_unique<ForgetfulBackend>());
    dir.write("secrets.json", content);

    EXPECT_THAT(migrate_plain_secrets(store),
                FailsWith(AllOf(StartsWith(error), Not(HasSubstr("hunter2")))));
    EXPECT_EQ(dir.read("secrets.json"), content);
  }
}

TEST(SecretIndex, LosesNoNameToARaceOrToAFailedDeletion) {
  constexpr size_t writer_count = 16;
  const TempDir dir;
  SecretStore store(dir.path(), std::make_unique<ForgetfulBackend>());

  std::vector<std::jthread> writers;
  for (size_t i = 0; i < writer_count; ++i) {
    // Each store_secret loads the index, adds a name and writes it back. Without one lock over all
    // three steps, two writers could start from the same set and the later write would drop the
    // other's name.
    writers.emplace_back([&, i] { EXPECT_TRUE(store_secret(store, std::to_string(i), "value")); });
  }
  // Destroying a jthread joins it, so all the writes are finished before the index is checked.
  writers.clear();

  EXPECT_THAT(store_secret(store, "0", ""), FailsWith("cannot delete"));
  EXPECT_THAT(clear_secrets(store), FailsWith("cannot delete"));
  EXPECT_EQ(Json::parse(dir.read("secret_names.json")).size(), writer_count);
}

}  // namespace
}  // namespace zub::test
