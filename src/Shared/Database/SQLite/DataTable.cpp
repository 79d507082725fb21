#include "Shared/Database/SQLite/DataTable.h"

#include <stdexcept>
#include <utility>

namespace Shared::Database {

Cell DataRow::Get(std::string_view name, const Cell& fallback) const {
  const auto found = _cells.find(name);
  const bool isNull =
      found == _cells.end() || std::holds_alternative<std::monostate>(found->second);
  return isNull ? fallback : found->second;
}

void DataRow::Set(const std::string& name, Cell value) { _cells[name] = std::move(value); }

void DataTable::AddRow(std::vector<Cell> values) {
  if (values.size() != Columns.size()) {
    throw std::invalid_argument("The number of values in the row must match the number of column");
  }
  DataRow& row = Rows.emplace_back();
  for (size_t i = 0; i < values.size(); ++i) {
    row.Set(Columns[i], std::move(values[i]));
  }
}

}  // namespace Shared::Database
