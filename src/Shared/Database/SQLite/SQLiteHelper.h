#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "Engine/Core/Singleton.h"
#include "Shared/Database/SQLite/Column.h"
#include "Shared/Database/SQLite/DataTable.h"
#include "Shared/Database/SQLite/RawKey.h"

namespace Shared::Database {

class Connection;

enum class TableState { NOT_EXIST_TABLE, EXIST_TABLE, ERROR_PREPARE_SQL, ERROR_EXECUTE_SQL };

/// The only way to the encrypted database. One connection is opened at the first operation and
/// kept, with its statements, until Close or a failure. Before its first write the file is switched
/// to a write-ahead log that is synced only when it is copied back: a commit then survives the end
/// of the process, though not always the loss of power. The log is copied back by FoldLog, at
/// moments when no frame is played, and by a commit only when it has grown beyond kMostLogPages.
/// None throws: an int result is a code of Define, and LastError has the cause.
class SQLiteHelper : public Engine::Singleton<SQLiteHelper> {
 public:
  /// A commit that leaves more pages in the log folds it at once, in whatever frame. The
  /// campaign's first two fields wrote 1,700 and 2,500 pages from one scene load to the next.
  static constexpr int kMostLogPages = 20'000;

  SQLiteHelper();
  ~SQLiteHelper() override;

  /// Opens and keys the file afresh. It is never opened without a key.
  int Open();
  /// Rolls back what is not committed. Does nothing when no connection is open.
  void Close();

  /// Creates the table, or appends the columns beyond the number that it has.
  int CreateTable(const std::string& table, std::span<const Column> columns);
  /// False also when there was no such table.
  bool DropTable(const std::string& table);
  TableState IsExistTable(const std::string& table);

  /// Inserts or overwrites all the rows, or none. Each has a cell for each column.
  int InsertData(const std::string& table, std::span<const Column> columns,
                 const std::vector<std::vector<Cell>>& rows);
  /// Gives an empty table the row of id 1, with the defaults of its columns.
  int InsertInitData(const std::string& table);
  int ExecuteWithTransaction(const std::string& sql);
  int ExecDeleteAll(const std::string& table);

  /// 0 on failure.
  int CountAllData(const std::string& table);
  DataTable GetAllData(const std::string& table);
  DataTable GetDataById(const std::string& table, const std::string& id);

  /// Whether every page in use can be decrypted and makes sense. Writes nothing.
  bool IsIntact();

  /// Copies the write-ahead log into the file and begins it afresh, which takes several syncs.
  /// Does nothing when nothing was committed since, or before this start's first write, so that
  /// a save which failed its check stays as it is.
  int FoldLog();
  /// The pages in the log after the connection's last commit; 0 before its first.
  int LogPages() const;

  /// One number in the file's header that is the application's to use; 0 until it is set.
  int GetUserVersion();
  int SetUserVersion(int version);

  const std::string& LastError() const { return _lastError; }

 private:
  /// Closes the connection when the operation fails, which also ends an open transaction.
  int WithConnection(const std::function<void(Connection&)>& operation);
  void PrepareForWriting(Connection& database);
  static void Fold(Connection& database);
  int WithTransaction(const std::function<void(Connection&)>& operation);
  int QueryInt(const std::string& sql);
  DataTable ExecuteQuery(const std::string& sql, const std::vector<Cell>& parameters);

  std::unique_ptr<Connection> _connection;
  bool _isPreparedForWriting = false;
  RawKey _key;
  std::string _lastError;
};

}  // namespace Shared::Database
