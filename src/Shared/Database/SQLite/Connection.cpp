#include "Shared/Database/SQLite/Connection.h"

// The header declares sqlite3_key only on request.
#ifndef SQLITE_HAS_CODEC
#define SQLITE_HAS_CODEC
#endif
#include <sqlcipher/sqlite3.h>

namespace Shared::Database {
namespace {

void Check(int code, sqlite3* database) {
  if (code != SQLITE_OK) throw DataError(sqlite3_errmsg(database));
}

}  // namespace

OpenError::OpenError(int resultCode) : DataError(sqlite3_errstr(resultCode)), code(resultCode) {}

Statement::Statement(sqlite3* database, const std::string& sql)
    : _handle(nullptr, sqlite3_finalize) {
  sqlite3_stmt* handle = nullptr;
  Check(sqlite3_prepare_v2(database, sql.data(), static_cast<int>(sql.size()), &handle, nullptr),
        database);
  if (!handle) throw DataError("the statement is empty");
  _handle.reset(handle);
}

void Statement::Bind(std::span<const Cell> values) {
  sqlite3_reset(_handle.get());
  sqlite3_clear_bindings(_handle.get());
  int parameter = 1;
  for (const Cell& value : values) {
    Check(BindOne(parameter++, value), sqlite3_db_handle(_handle.get()));
  }
}

int Statement::BindOne(int parameter, const Cell& value) {
  if (const auto* integer = std::get_if<int64_t>(&value)) {
    return sqlite3_bind_int64(_handle.get(), parameter, *integer);
  }
  if (const auto* real = std::get_if<double>(&value)) {
    return sqlite3_bind_double(_handle.get(), parameter, *real);
  }
  if (const auto* text = std::get_if<std::string>(&value)) {
    return sqlite3_bind_text64(_handle.get(), parameter, text->data(), text->size(),
                               SQLITE_TRANSIENT, SQLITE_UTF8);
  }
  throw DataError("only numbers and texts can be written");
}

bool Statement::Step() {
  const int code = sqlite3_step(_handle.get());
  if (code != SQLITE_ROW && code != SQLITE_DONE) Check(code, sqlite3_db_handle(_handle.get()));
  return code == SQLITE_ROW;
}

void Statement::Reset() { sqlite3_reset(_handle.get()); }

int Statement::ColumnCount() const { return sqlite3_column_count(_handle.get()); }

std::string Statement::GetColumnName(int index) const {
  return sqlite3_column_name(_handle.get(), index);
}

Cell Statement::Read(int index) const {
  sqlite3_stmt* handle = _handle.get();
  const int type = sqlite3_column_type(handle, index);
  if (type == SQLITE_INTEGER) return int64_t{sqlite3_column_int64(handle, index)};
  if (type == SQLITE_FLOAT) return sqlite3_column_double(handle, index);
  if (type == SQLITE_NULL) return {};

  const auto* begin = static_cast<const uint8_t*>(sqlite3_column_blob(handle, index));
  const auto* end = begin + sqlite3_column_bytes(handle, index);
  if (type == SQLITE_TEXT) return std::string(begin, end);
  return Blob(begin, end);
}

Connection::Connection(const std::filesystem::path& file, const std::string& key)
    : _handle(nullptr, sqlite3_close) {
  sqlite3* handle = nullptr;
  const int code = sqlite3_open(file.c_str(), &handle);
  _handle.reset(handle);  // A failed open leaves a handle to close as well.
  if (code != SQLITE_OK) throw OpenError(code);

  Check(sqlite3_key(handle, key.data(), static_cast<int>(key.size())), handle);
  // Makes SQLCipher 4 keep the file format of version 3, which itself ignores this.
  Execute("PRAGMA cipher_compatibility = 3;");
  // This takes the place of the library's own hook, which folds the log back at the commit that
  // fills it: with two syncs, in whichever frame happened to save. The game picks the moments.
  sqlite3_wal_hook(handle, &Connection::CountLog, this);
}

int Connection::CountLog(void* connection, sqlite3*, const char*, int pages) {
  static_cast<Connection*>(connection)->_logPages = pages;
  return SQLITE_OK;
}

Statement& Connection::Kept(const std::string& sql) {
  const auto found = _kept.find(sql);
  if (found != _kept.end()) return found->second;
  return _kept.emplace(sql, Prepare(sql)).first->second;
}

void Connection::Execute(const std::string& sql) {
  Statement statement = Prepare(sql);
  while (statement.Step()) {
  }
}

Cell Connection::Scalar(const std::string& sql) {
  Statement statement = Prepare(sql);
  return statement.Step() ? statement.Read(0) : Cell();
}

}  // namespace Shared::Database
