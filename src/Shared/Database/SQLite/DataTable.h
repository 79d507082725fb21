#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "Shared/Database/SQLite/Cell.h"

namespace Shared::Database {

/// One row's cells, by column name.
class DataRow {
 public:
  /// Null when there is no such column.
  Cell operator[](std::string_view name) const { return Get(name, {}); }

  /// The cell, or `fallback` when it is missing or null.
  Cell Get(std::string_view name, const Cell& fallback) const;
  void Set(const std::string& name, Cell value);

 private:
  std::map<std::string, Cell, std::less<>> _cells;
};

/// The result of a query.
struct DataTable {
  const DataRow& operator[](size_t index) const { return Rows.at(index); }

  /// Throws std::invalid_argument unless there is one value for each column.
  void AddRow(std::vector<Cell> values);

  std::vector<std::string> Columns;
  std::vector<DataRow> Rows;
  bool IsComplete = false;  // False when the query failed, at its start or part of the way.
};

}  // namespace Shared::Database
