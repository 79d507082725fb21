/*
 * Turns one table of a master-data document into cached rows, and writes the cache to the
 * database. The array's first element names the columns, which are matched by name, so the file
 * may order them freely. Rows are read through that match, and the cache is replaced only when all
 * of them have passed.
 */
#include "Shared/Database/Master/MasterDAO.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <utility>

#include "Shared/Database/Base/DataError.h"
#include "Shared/Database/Base/RowType.h"
#include "Shared/Database/Master/MasterFile.h"
#include "Shared/Database/SQLite/SQLiteHelper.h"

namespace Shared::Database {
namespace {

using Json = nlohmann::json;

/// A declared column, and where the file's rows have its value.
struct Source {
  const Column* column;
  size_t position;
};

// A declared column that the file lacks gets no source, file columns that are not declared are
// ignored, and of two equal names the first counts.
std::vector<Source> FindSources(const RowType& type, const Json& names) {
  std::vector<Source> sources;
  for (const Column& column : type.Columns()) {
    const auto found = std::find(names.begin(), names.end(), Json(column.name));
    if (found != names.end())
      sources.push_back({&column, static_cast<size_t>(found - names.begin())});
  }
  return sources;
}

// In a text column the number 12 becomes "12"; in a numeric column true becomes 1 and null becomes
// 0.
Cell ToCell(const Json& value, const Column& column) {
  if (value.is_structured()) throw DataError(fmt::format("column {} is nested", column.name));
  if (value.is_string()) return value.get<std::string>();
  if (column.attribute == AttrType::Text) return value.is_null() ? std::string() : value.dump();
  if (value.is_null()) return int64_t{0};
  if (value.is_boolean()) return int64_t{value.get<bool>()};
  return value.get<double>();  // Exact for all that a 32-bit field can hold.
}

DataRow ReadRow(const Json& values, const std::vector<Source>& sources) {
  if (!values.is_array()) throw DataError("it is not an array");
  DataRow row;
  for (const auto& [column, position] : sources) {
    if (position >= values.size()) throw DataError("it ends before the column " + column->name);
    row.Set(column->name, ToCell(values[position], *column));
  }
  return row;
}

}  // namespace

void MasterTable::CacheFromJson(const Json& tables) {
  const auto found = tables.find(TableName());
  if (found == tables.end()) return;
  const Json& table = *found;
  if (!table.is_array() || table.empty() || !table[0].is_array()) {
    throw DataError(TableName() + " does not start with its column names");
  }

  const std::vector<Source> sources = FindSources(Type(), table[0]);
  RowStore rows;
  for (size_t i = MasterFile::kFirstRow; i < table.size(); ++i) {
    try {
      rows.push_back(Row2DTO(ReadRow(table[i], sources)));
    } catch (const DataError& error) {
      // Only finished rows are counted, so a fault in table[2] is reported as row 1.
      throw DataError(fmt::format("{}, row {}: {}", TableName(), rows.size() + 1, error.what()));
    }
  }
  _cache = std::move(rows);
}

bool MasterTable::SaveAll() {
  SQLiteHelper& database = SQLiteHelper::I();
  // A failed drop is acceptable when the table was not there; otherwise the rewrite is skipped and
  // the result is false.
  const bool isGone = database.DropTable(TableName()) ||
                      database.IsExistTable(TableName()) == TableState::NOT_EXIST_TABLE;
  return isGone && Table::SaveAll();
}

}  // namespace Shared::Database
