/*
 * Moves rows between a table's cache and SQLite, with RowType doing the conversion. Loading
 * replaces the whole cache, while saving writes the rows it is given and creates or extends the
 * stored table only if the first write fails.
 */
#include "Shared/Database/Base/Table.h"

#include <fmt/format.h>

#include <utility>

#include "Shared/Database/Base/BaseModel.h"
#include "Shared/Database/Base/DataError.h"
#include "Shared/Database/Base/RowType.h"
#include "Shared/Database/SQLite/Define.h"
#include "Shared/Database/SQLite/SQLiteHelper.h"

namespace Shared::Database {

// The model keeps this address and never removes it, so a table must last as long as its model.
// Construction order becomes loading order.
Table::Table(BaseModel& model, const RowType& type) : _type(type) { model._tables.push_back(this); }

Table::~Table() = default;

const std::string& Table::TableName() const { return _type.TableName(); }

bool Table::Init() { return CreateOrMigrate(); }

bool Table::Record2Cache() {
  _cache.clear();
  try {
    const DataTable stored = SQLiteHelper::I().GetAllData(TableName());
    // Checked before the rows are used, so that a read cut short counts as a failure and not as a
    // smaller table.
    if (!stored.IsComplete) throw DataError(SQLiteHelper::I().LastError());

    // Rows are gathered aside, so one that does not convert leaves the cache empty rather than
    // half filled.
    RowStore rows;
    for (const DataRow& row : stored.Rows) {
      rows.push_back(Row2DTO(row));
    }
    _cache = std::move(rows);
    return true;
  } catch (const DataError& error) {
    ReportDataError(fmt::format("Cannot read the table {}: {}", TableName(), error.what()));
    return false;
  }
}

bool Table::SaveAll() {
  std::vector<const BaseDTO*> rows;
  for (const auto& row : _cache) {
    rows.push_back(row.get());
  }
  return SaveRows(rows);
}

bool Table::SaveRows(const std::vector<const BaseDTO*>& rows) {
  std::vector<std::vector<Cell>> cells;
  cells.reserve(rows.size());
  for (const BaseDTO* row : rows) {
    cells.push_back(_type.ToCells(*row));
  }
  // May run twice, so it must leave the cells intact for the second attempt.
  const auto write = [&] {
    return SQLiteHelper::I().InsertData(TableName(), _type.Columns(), cells) == Define::SQLITE_OK;
  };
  // The table is nearly always in shape, and looking first would cost a second connection.
  return write() || (CreateOrMigrate() && write());
}

std::shared_ptr<BaseDTO> Table::Row2DTO(const DataRow& row) const { return _type.FromCells(row); }

bool Table::CreateOrMigrate() {
  return SQLiteHelper::I().CreateTable(TableName(), _type.Columns()) == Define::SQLITE_OK;
}

}  // namespace Shared::Database
