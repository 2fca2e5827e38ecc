/*
 * Wraps one SQLite connection and turns its status codes into results. query prepares a statement,
 * binds the parameters, steps through the rows and hands each to the callback; run is the same
 * with a callback that ignores rows, and run_batch takes statements without parameters. Error
 * texts come from the connection itself, so they are read before another call can replace them.
 */
#include "store/database.h"

#include <sqlite3.h>

namespace zub {
namespace {

using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

int bind_parameter(sqlite3_stmt* statement, int position, const Parameter& parameter) {
  if (const auto* number = std::get_if<int64_t>(&parameter)) {
    return sqlite3_bind_int64(statement, position, *number);
  }
  const auto& text = std::get<std::optional<std::string_view>>(parameter);
  if (!text) return sqlite3_bind_null(statement, position);

  // An empty view may have no data at all, which SQLite would store as NULL.
  const char* bytes = text->empty() ? "" : text->data();
  // SQLITE_STATIC means that SQLite keeps the pointer and makes no copy, so the text must outlive
  // the statement; query finalizes it before the caller's parameters go away. The explicit size
  // preserves NUL bytes inside the text.
  return sqlite3_bind_text64(statement, position, bytes, text->size(), SQLITE_STATIC, SQLITE_UTF8);
}

}  // namespace

std::optional<std::string> Row::text(int column) const {
  // The type is checked first, because sqlite3_column_text would convert a number to text instead
  // of giving nothing.
  if (sqlite3_column_type(statement_, column) != SQLITE_TEXT) return std::nullopt;
  const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
  return std::string(bytes, sqlite3_column_bytes(statement_, column));
}

std::optional<int64_t> Row::integer(int column) const {
  if (sqlite3_column_type(statement_, column) != SQLITE_INTEGER) return std::nullopt;
  return sqlite3_column_int64(statement_, column);
}

Result<Database> Database::open(const Path& file, Duration busy_limit) {
  // NOMUTEX leaves out SQLite's own lock on the connection, so callers on several threads must
  // take turns themselves.
  constexpr int flags =
      SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX;
  sqlite3* connection = nullptr;
  const int status = sqlite3_open_v2(file.c_str(), &connection, flags, nullptr);

  // Even a failed open leaves a connection to close.
  Database database(connection);
  if (status != SQLITE_OK) return database.last_error();
  // SQLite takes milliseconds here; zero makes a locked database fail at once.
  sqlite3_busy_timeout(connection, static_cast<int>(busy_limit.count()));
  return database;
}

Result<> Database::run_batch(const char* statements) {
  // Outside a transaction each statement commits by itself, so those before the failing one stay
  // in effect.
  if (sqlite3_exec(connection_.get(), statements, nullptr, nullptr, nullptr) != SQLITE_OK) {
    return last_error();
  }
  return {};
}

Result<> Database::run(const char* statement, Parameters parameters) {
  return query(statement, parameters, [](const Row&) {});
}

Result<> Database::query(const char* statement, Parameters parameters,
                         const std::function<void(const Row&)>& visit) {
  sqlite3_stmt* prepared = nullptr;
  if (sqlite3_prepare_v2(connection_.get(), statement, -1, &prepared, nullptr) != SQLITE_OK) {
    return last_error();
  }
  // Owns the statement before anything is bound, so each return below finalizes it.
  const Statement owner(prepared, sqlite3_finalize);

  int position = 0;
  for (const Parameter& parameter : parameters) {
    // SQLite numbers parameters from 1, hence the increment before use.
    if (bind_parameter(prepared, ++position, parameter) != SQLITE_OK) return last_error();
  }

  while (true) {
    const int status = sqlite3_step(prepared);
    if (status == SQLITE_DONE) return {};
    if (status != SQLITE_ROW) return last_error();
    // The row only borrows the statement, and the next step replaces its columns; the callback
    // must copy what it keeps.
    visit(Row(prepared));
  }
}

Failure Database::last_error() const {
  return fail(sqlite3_errmsg(connection_.get()));
}

void Database::Close::operator()(sqlite3* connection) const {
  sqlite3_close(connection);
}

}  // namespace zub
