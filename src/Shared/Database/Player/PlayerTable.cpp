/*
 * Sets up a save table and, once that has succeeded, requests the first row for a single-row
 * table.
 */
#include "Shared/Database/Player/PlayerTable.h"

#include "Shared/Database/SQLite/Define.h"
#include "Shared/Database/SQLite/SQLiteHelper.h"

namespace Shared::Database {

bool PlayerTable::Init() {
  if (!Table::Init()) return false;
  return !_isSingleCol || SQLiteHelper::I().InsertInitData(TableName()) == Define::SQLITE_OK;
}

}  // namespace Shared::Database
