#include "Shared/Database/SQLite/SQLiteHelper.h"

#include <fmt/format.h>

#include <utility>

#include "Shared/Database/SQLite/Connection.h"
#include "Shared/Database/SQLite/Define.h"
#include "Shared/Database/SQLite/QueryBuilder.h"
#include "Shared/Utility/SaveFileUtility.h"

namespace Shared::Database {
namespace {

using Define::SQLITE_ERROR;
using Define::SQLITE_OK;

std::string ExistsQuery(const std::string& table) {
  return fmt::format("SELECT count(*) FROM sqlite_master WHERE type='table' AND name='{}';", table);
}

std::string CountQuery(const std::string& table) {
  return fmt::format("SELECT COUNT(id) from {};", table);
}

void AddMissingColumns(Connection& database, const std::string& table,
                       std::span<const Column> columns) {
  const size_t storedCount =
      database.Prepare(fmt::format("SELECT * FROM {} WHERE id = 1", table)).ColumnCount();
  for (size_t i = storedCount; i < columns.size(); ++i) {
    database.Execute(QueryBuilder::AddColumnQuery(table, columns[i]));
  }
}

/// What the write-ahead log is cut back to once it has been copied into the file.
constexpr int kLogBytesKept = 1 << 20;
/// The pages of a log that Fold has just begun.
constexpr int kPagesOfAFreshLog = 1;

void RunKept(Connection& database, const std::string& sql) {
  Statement& statement = database.Kept(sql);
  statement.Bind({});
  while (statement.Step()) {
  }
  statement.Reset();
}

/// Operations report every failure alike, whatever the library's code was.
int OkOrError(int code) { return code == SQLITE_OK ? SQLITE_OK : SQLITE_ERROR; }

}  // namespace

SQLiteHelper::SQLiteHelper() = default;
SQLiteHelper::~SQLiteHelper() = default;

int SQLiteHelper::Open() {
  Close();
  try {
    const std::filesystem::path file = Define::DatabasePath();
    const std::string& key = _key.For(file, Ravelin::SaveFileUtility::GetDBKey());
    _connection = std::make_unique<Connection>(file, key);
    _isPreparedForWriting = false;
    return SQLITE_OK;
  } catch (const OpenError& error) {
    _lastError = error.what();
    return error.code;
  } catch (const DataError& error) {
    _lastError = error.what();
    return SQLITE_ERROR;
  }
}

void SQLiteHelper::Close() { _connection.reset(); }

int SQLiteHelper::CreateTable(const std::string& table, std::span<const Column> columns) {
  return WithConnection([&](Connection& database) {
    PrepareForWriting(database);
    if (ToInt(database.Scalar(ExistsQuery(table))) > 0) {
      AddMissingColumns(database, table, columns);
    } else {
      database.Execute(QueryBuilder::CreateTableQuery(table, columns));
    }
  });
}

bool SQLiteHelper::DropTable(const std::string& table) {
  return ExecuteWithTransaction(fmt::format("DROP TABLE {};", table)) == SQLITE_OK;
}

TableState SQLiteHelper::IsExistTable(const std::string& table) {
  TableState state = TableState::ERROR_PREPARE_SQL;
  WithConnection([&](Connection& database) {
    Statement& query = database.Kept(ExistsQuery(table));
    query.Bind({});
    state = TableState::ERROR_EXECUTE_SQL;
    query.Step();
    state = ToInt(query.Read(0)) > 0 ? TableState::EXIST_TABLE : TableState::NOT_EXIST_TABLE;
    query.Reset();
  });
  return state;
}

int SQLiteHelper::InsertData(const std::string& table, std::span<const Column> columns,
                             const std::vector<std::vector<Cell>>& rows) {
  return WithTransaction([&](Connection& database) {
    Statement& insert = database.Kept(QueryBuilder::InsertDataQuery(table, columns));
    for (const std::vector<Cell>& row : rows) {
      insert.Bind(row);
      insert.Step();
    }
    insert.Reset();
  });
}

int SQLiteHelper::InsertInitData(const std::string& table) {
  return WithTransaction([&](Connection& database) {
    if (ToInt(database.Scalar(CountQuery(table))) > 0) return;
    database.Execute(fmt::format("INSERT INTO {} ( id ) VALUES ( 1 );", table));
  });
}

int SQLiteHelper::ExecuteWithTransaction(const std::string& sql) {
  return WithTransaction([&](Connection& database) { database.Execute(sql); });
}

int SQLiteHelper::ExecDeleteAll(const std::string& table) {
  return ExecuteWithTransaction("DELETE FROM " + table);
}

int SQLiteHelper::CountAllData(const std::string& table) { return QueryInt(CountQuery(table)); }

DataTable SQLiteHelper::GetAllData(const std::string& table) {
  return ExecuteQuery(fmt::format("SELECT * FROM {};", table), {});
}

DataTable SQLiteHelper::GetDataById(const std::string& table, const std::string& id) {
  return ExecuteQuery(fmt::format("SELECT * FROM {} WHERE id = ?;", table), {id});
}

bool SQLiteHelper::IsIntact() {
  const int code = WithConnection([](Connection& database) {
    const std::string verdict = ToText(database.Scalar("PRAGMA quick_check(1);"));
    if (verdict != "ok") throw DataError(verdict);
  });
  return code == SQLITE_OK;
}

int SQLiteHelper::FoldLog() {
  if (!_connection || !_isPreparedForWriting || LogPages() <= kPagesOfAFreshLog) return SQLITE_OK;
  return OkOrError(WithConnection(&SQLiteHelper::Fold));
}

int SQLiteHelper::LogPages() const { return _connection ? _connection->LogPages() : 0; }

void SQLiteHelper::Fold(Connection& database) {
  // Emptied, the log is only ever appended to: a commit that wrote over an old part of it would
  // first have to read that part back when the system no longer holds it, and wait for the disk.
  database.Execute("PRAGMA wal_checkpoint(TRUNCATE);");
  // The first commit to a log that starts again from its beginning syncs the log's header.
  // Rewriting a number as it is makes that commit now rather than in play.
  const int version = ToInt(database.Scalar("PRAGMA user_version;"));
  database.Execute(fmt::format("PRAGMA user_version = {};", version));
}

int SQLiteHelper::GetUserVersion() { return QueryInt("PRAGMA user_version;"); }

int SQLiteHelper::SetUserVersion(int version) {
  return ExecuteWithTransaction(fmt::format("PRAGMA user_version = {};", version));
}

int SQLiteHelper::WithConnection(const std::function<void(Connection&)>& operation) {
  if (!_connection) {
    if (const int code = Open(); code != SQLITE_OK) return code;
  }
  try {
    operation(*_connection);
    return SQLITE_OK;
  } catch (const DataError& error) {
    _lastError = error.what();
    Close();
    return SQLITE_ERROR;
  }
}

void SQLiteHelper::PrepareForWriting(Connection& database) {
  if (_isPreparedForWriting) return;
  // A file that the log cannot serve keeps its journal, and the safe default of syncing each
  // commit.
  if (ToText(database.Scalar("PRAGMA journal_mode = WAL;")) == "wal") {
    database.Execute("PRAGMA synchronous = NORMAL;");
    database.Execute(fmt::format("PRAGMA journal_size_limit = {};", kLogBytesKept));
  }
  _isPreparedForWriting = true;
}

int SQLiteHelper::WithTransaction(const std::function<void(Connection&)>& operation) {
  const int code = OkOrError(WithConnection([&](Connection& database) {
    PrepareForWriting(database);
    RunKept(database, "BEGIN;");
    operation(database);
    RunKept(database, "COMMIT;");
  }));
  // A failed fold loses nothing, so it does not make the commit fail.
  if (code == SQLITE_OK && LogPages() > kMostLogPages) FoldLog();
  return code;
}

int SQLiteHelper::QueryInt(const std::string& sql) {
  int value = 0;
  WithConnection([&](Connection& database) { value = ToInt(database.Scalar(sql)); });
  return value;
}

DataTable SQLiteHelper::ExecuteQuery(const std::string& sql, const std::vector<Cell>& parameters) {
  DataTable table;
  WithConnection([&](Connection& database) {
    Statement& query = database.Kept(sql);
    query.Bind(parameters);
    // A kept statement sees columns added since it was made only once it has been stepped.
    bool hasRow = query.Step();
    for (int i = 0; i < query.ColumnCount(); ++i) {
      table.Columns.push_back(query.GetColumnName(i));
    }
    for (; hasRow; hasRow = query.Step()) {
      std::vector<Cell> values;
      values.reserve(query.ColumnCount());
      for (int i = 0; i < query.ColumnCount(); ++i) {
        values.push_back(query.Read(i));
      }
      table.AddRow(std::move(values));
    }
    query.Reset();
    table.IsComplete = true;
  });
  return table;
}

}  // namespace Shared::Database
