#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <span>
#include <string>

#include "Shared/Database/Base/DataError.h"
#include "Shared/Database/SQLite/Cell.h"

struct sqlite3;
struct sqlite3_stmt;

namespace Shared::Database {

/// The library could not open the file.
class OpenError : public DataError {
 public:
  explicit OpenError(int resultCode);

  int code;
};

/// A prepared statement. Every failure throws DataError with the library's message.
class Statement {
 public:
  /// Rewinds the statement and gives its parameters these values.
  void Bind(std::span<const Cell> values);
  /// True when the step produced a row, false at the end.
  bool Step();
  /// Ends the run, so that it holds no lock; the bindings stay.
  void Reset();

  int ColumnCount() const;
  std::string GetColumnName(int index) const;
  Cell Read(int index) const;

 private:
  friend class Connection;

  Statement(sqlite3* database, const std::string& sql);

  int BindOne(int parameter, const Cell& value);

  std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> _handle;
};

/// An open, keyed database file. Closing it rolls back a transaction that was not committed.
class Connection {
 public:
  Connection(const std::filesystem::path& file, const std::string& key);
  // The library keeps the address for its commit hook.
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;

  Statement Prepare(const std::string& sql) { return {_handle.get(), sql}; }
  /// The same statement for the same text, prepared at its first use and kept while the
  /// connection is open. Every use begins with Bind.
  Statement& Kept(const std::string& sql);
  /// Runs a statement to its end.
  void Execute(const std::string& sql);
  /// The first cell of a query's first row.
  Cell Scalar(const std::string& sql);

  /// The pages in the write-ahead log after this connection's last commit: 0 before its first
  /// commit to a log. The library never folds the log back into the file by itself.
  int LogPages() const { return _logPages; }

 private:
  static int CountLog(void* connection, sqlite3* handle, const char* database, int pages);

  std::unique_ptr<sqlite3, int (*)(sqlite3*)> _handle;
  int _logPages = 0;
  // Declared after the handle, as the library closes no connection with statements left.
  std::map<std::string, Statement, std::less<>> _kept;
};

}  // namespace Shared::Database
