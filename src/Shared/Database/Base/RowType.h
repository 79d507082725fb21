#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Shared/Database/Base/BaseDTO.h"
#include "Shared/Database/SQLite/Cell.h"
#include "Shared/Database/SQLite/Column.h"

namespace Shared::Database {

class DataRow;

/// What is known of a row struct at run time: its table, its columns and where their fields lie.
class RowType {
 public:
  enum class FieldType { Int, Long, Bool, Float, Text };
  using Factory = std::shared_ptr<BaseDTO> (*)();

  explicit RowType(Factory factory) : _factory(factory) {}

  /// Names the table after the struct, as in "Shared::Database::PlayerInfoDTO".
  void SetName(std::string_view structName);
  /// Adds the column of the next field. `initialText` is what a new row holds in a text field.
  void AddField(std::string_view name, FieldType type, size_t offset, std::string_view initialText);

  const std::string& TableName() const { return _tableName; }
  const std::vector<Column>& Columns() const { return _columns; }

  /// A cell for each column.
  std::vector<Cell> ToCells(const BaseDTO& row) const;
  /// Missing cells take their column's default. Throws DataError for one that does not convert.
  std::shared_ptr<BaseDTO> FromCells(const DataRow& cells) const;

 private:
  struct Field {
    FieldType type;
    size_t offset;

    Cell Read(const BaseDTO& row) const;
    void Write(BaseDTO& row, const Cell& cell) const;
  };

  Factory _factory;
  std::string _tableName;
  std::vector<Column> _columns;
  std::vector<Field> _fields;  // In step with the columns.
};

}  // namespace Shared::Database
