#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <variant>

#include "base/path.h"
#include "base/result.h"
#include "base/time.h"

struct sqlite3;
struct sqlite3_stmt;

namespace zub {

/// The value of one positional parameter; an absent text is NULL.
using Parameter = std::variant<int64_t, std::optional<std::string_view>>;
using Parameters = std::initializer_list<Parameter>;

/// The current row of a query. A column that is NULL or of another type gives nothing.
class Row {
 public:
  explicit Row(sqlite3_stmt* statement) : statement_(statement) {}

  std::optional<std::string> text(int column) const;
  std::optional<int64_t> integer(int column) const;

 private:
  sqlite3_stmt* statement_;
};

/// One connection to an SQLite file. Not thread-safe.
class Database {
 public:
  /// Creates the file if it is missing. A statement waits `busy_limit` for another process's lock.
  static Result<Database> open(const Path& file, Duration busy_limit);

  /// Runs several statements, up to the first that fails.
  Result<> run_batch(const char* statements);

  Result<> run(const char* statement, Parameters parameters = {});

  /// `visit` may have seen some rows even when this fails.
  Result<> query(const char* statement, Parameters parameters,
                 const std::function<void(const Row&)>& visit);

 private:
  struct Close {
    void operator()(sqlite3* connection) const;
  };

  explicit Database(sqlite3* connection) : connection_(connection) {}
  Failure last_error() const;

  std::unique_ptr<sqlite3, Close> connection_;
};

}  // namespace zub
