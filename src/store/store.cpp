/*
 * Opens the database behind the store and reads and writes its key-value table. open_store has to
 * come first, because the other functions expect its tables to exist.
 */
#include "store/store.h"

namespace zub {

Result<Database> open_store(const Path& dir, Duration busy_limit) {
  auto database = Database::open(dir / "brivel.db", busy_limit);
  if (!database) return database;

  // IF NOT EXISTS leaves an older table just as it is, so the ALTER statements below have to add
  // what it lacks.
  const auto created = database->run_batch(
      "CREATE TABLE IF NOT EXISTS kv(k TEXT PRIMARY KEY, v TEXT);\n"
      "              CREATE TABLE IF NOT EXISTS messages(id INTEGER PRIMARY KEY, workspace TEXT, "
      "role TEXT, content TEXT, agent TEXT, ts INTEGER DEFAULT (strftime('%s','now')));");
  if (!created) return fail(created.error());

  // These fail whenever the column is there already.
  ignore_failure(database->run("ALTER TABLE messages ADD COLUMN meta TEXT"));
  // SQLite allows only a constant default when it adds a column to a table with rows, so old
  // messages get 0, which history_prune treats as undated.
  ignore_failure(database->run("ALTER TABLE messages ADD COLUMN ts INTEGER DEFAULT 0"));
  return database;
}

std::optional<std::string> kv_get(Store& store, std::string_view key) {
  std::optional<std::string> value;
  // A failed read leaves `value` empty, just like an unknown key.
  ignore_failure(store.lock()->query("SELECT v FROM kv WHERE k=?1", {key},
                                     [&](const Row& row) { value = row.text(0); }));
  return value;
}

Result<> kv_set(Store& store, std::string_view key, std::string_view value) {
  return store.lock()->run("INSERT INTO kv(k,v) VALUES(?1,?2) ON CONFLICT(k) DO UPDATE SET v=?2",
                           {key, value});
}

Result<> clear_store(Store& store) {
  return store.lock()->run_batch("DELETE FROM messages; DELETE FROM kv;");
}

}  // namespace zub
