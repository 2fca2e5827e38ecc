/*
 * Tests opening, upgrading and locking of the store on real files in temporary folders. Several
 * tests use two connections to one file, in turn or at once, to stand for a restart or another
 * process.
 */
#include "store/store.h"

#include "store/history.h"
#include "support/matchers.h"
#include "support/temp_dir.h"

namespace zub::test {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;

TEST(Store, KeepsTheLastValueOfAKeyAcrossRestarts) {
  const TempDir dir;
  // The length of 3 keeps the NUL and the "b", which a plain literal would lose.
  const std::string with_nul("a\0b", 3);
  {
    Store store(open_store(dir.path()).value());
    EXPECT_EQ(kv_get(store, "key"), std::nullopt);
    EXPECT_THAT(kv_set(store, "key", "first"), Succeeds());
    EXPECT_THAT(kv_set(store, "key", with_nul), Succeeds());
    // An empty view made from {} has a null data pointer. It must come back as empty text, not as
    // the nothing of an unknown key.
    EXPECT_THAT(kv_set(store, "empty", {}), Succeeds());
  }

  Store store(open_store(dir.path()).value());
  EXPECT_EQ(kv_get(store, "key"), with_nul);
  EXPECT_EQ(kv_get(store, "empty"), "");
}

TEST(Store, UpgradesATableOfAnOlderVersion) {
  const TempDir dir;
  // This table has neither `meta` nor `ts`, so opening the store must add both.
  ASSERT_THAT(Database::open(dir / "brivel.db", 0ms)->run_batch(R"(
      CREATE TABLE messages(id INTEGER PRIMARY KEY, workspace TEXT, role TEXT, content TEXT, agent TEXT);
      INSERT INTO messages(workspace, role, content) VALUES('/old', 'user', 'hello'))"),
              Succeeds());

  Store store(open_store(dir.path()).value());

  EXPECT_THAT(history_add(store, "/old", {"assistant", "hi", "coder", "{}"}), Succeeds());
  // Both messages have time 0, the old one and the new one alike, because the added column's
  // default is 0 and not the current time.
  EXPECT_THAT(history_tasks(store), ElementsAre(FieldsAre("/old", "hello", 0, 2)));
}

TEST(Store, LeavesAFileThatIsNoDatabaseUntouched) {
  const TempDir dir;
  const std::string notes(5000, 'x');
  dir.write("brivel.db", notes);

  // SQLite does not read the file when it opens the connection; the error comes from the first
  // statement that needs its contents.
  EXPECT_THAT(open_store(dir.path()), FailsWith("file is not a database"));
  EXPECT_EQ(dir.read("brivel.db"), notes);
}

TEST(Store, ReportsALockAndRecoversFromIt) {
  const TempDir dir;
  // With no waiting time each locked call below fails at once instead of after five seconds.
  Store store(open_store(dir.path(), 0ms).value());
  auto other_process = open_store(dir.path());
  // An exclusive transaction shuts out readers as well as writers here, so the loads must fail
  // too.
  ASSERT_THAT(other_process->run("BEGIN EXCLUSIVE"), Succeeds());

  const auto is_locked = FailsWith("database is locked");
  EXPECT_THAT(kv_set(store, "key", "value"), is_locked);
  EXPECT_THAT(history_add(store, "/p", {"user", "hi"}), is_locked);
  EXPECT_THAT(history_load(store, "/p"), is_locked);
  EXPECT_THAT(history_export(store), is_locked);
  EXPECT_THAT(history_prune(store, 1), is_locked);
  EXPECT_THAT(history_clear(store, "/p"), is_locked);
  EXPECT_THAT(clear_store(store), is_locked);

  ASSERT_THAT(other_process->run("ROLLBACK"), Succeeds());
  // The connection that met the lock works again without being reopened.
  EXPECT_THAT(kv_set(store, "key", "value"), Succeeds());
}

}  // namespace
}  // namespace zub::test
