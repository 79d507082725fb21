/*
 * Converts rows to database cells and back by means of a description of their struct. SetName and
 * AddField build that description first, deriving the stored names and adding one column and one
 * field at a time, so that both lists share their indexes. ToCells and FromCells then walk the
 * fields, each of which reaches its member by byte offset and converts it according to its type.
 */
#include "Shared/Database/Base/RowType.h"

#include <fmt/format.h>

#include <cctype>

#include "Shared/Database/Base/DataError.h"
#include "Shared/Database/SQLite/DataTable.h"

namespace Shared::Database {
namespace {

// Breaks only where a capital follows a lower-case letter or a digit: "WeaponId" becomes
// "weapon_id", but "HPMax" becomes "hpmax". Stored tables and columns are found by these names, so
// another rule would no longer match existing databases.
std::string ToSnakeCase(std::string_view name) {
  std::string snake;
  bool canBreak = false;
  for (const unsigned char letter : name) {
    if (canBreak && std::isupper(letter)) snake += '_';
    snake += static_cast<char>(std::tolower(letter));
    canBreak = std::islower(letter) || std::isdigit(letter);
  }
  return snake;
}

std::string_view AttributeOf(RowType::FieldType type) {
  if (type == RowType::FieldType::Float) return AttrType::Real;
  if (type == RowType::FieldType::Text) return AttrType::Text;
  return AttrType::Integer;
}

template <class T>
const T& FieldAt(const BaseDTO& row, size_t offset) {
  // The offset must be that of a member whose type is exactly T; nothing here can check it.
  return *reinterpret_cast<const T*>(reinterpret_cast<const std::byte*>(&row) + offset);
}

template <class T>
T& FieldAt(BaseDTO& row, size_t offset) {
  return *reinterpret_cast<T*>(reinterpret_cast<std::byte*>(&row) + offset);
}

}  // namespace

void RowType::SetName(std::string_view structName) {
  // Without a colon, rfind gives npos, and adding 1 wraps to 0, so nothing is removed.
  // "Shared::Database::PlayerInfoDTO" is cut to "PlayerInfoDTO" and ends as "player_info"; a name
  // without "DTO" is kept whole.
  structName.remove_prefix(structName.rfind(':') + 1);
  _tableName = ToSnakeCase(structName.substr(0, structName.rfind("DTO")));
}

void RowType::AddField(std::string_view name, FieldType type, size_t offset,
                       std::string_view initialText) {
  // The first field becomes the primary key whatever its type, which is why a row has to start
  // with its Id.
  if (_columns.empty()) {
    _columns.push_back({ToSnakeCase(name), AttrType::PrimaryKey, "1"});
  } else {
    // Text with an initial value is quoted, so abc is kept as 'abc'; numbers and empty texts get
    // 0.
    const std::string literal = initialText.empty() ? "0" : fmt::format("'{}'", initialText);
    _columns.push_back({ToSnakeCase(name), AttributeOf(type), literal});
  }
  _fields.push_back({type, offset});
}

std::vector<Cell> RowType::ToCells(const BaseDTO& row) const {
  // The cells follow the order of Columns(), as Table::SaveRows passes the two side by side.
  std::vector<Cell> cells;
  cells.reserve(_fields.size());
  for (const Field& field : _fields) {
    cells.push_back(field.Read(row));
  }
  return cells;
}

std::shared_ptr<BaseDTO> RowType::FromCells(const DataRow& cells) const {
  // The factory uses make_shared on the real struct, so the pointer destroys the whole row
  // although BaseDTO has no virtual destructor.
  std::shared_ptr<BaseDTO> row = _factory();
  for (size_t i = 0; i < _columns.size(); ++i) {
    const Column& column = _columns[i];
    try {
      _fields[i].Write(*row, cells.Get(column.name, column.defaultValue));
    } catch (const DataError& error) {
      // Adds the column's name to the message; Table::Record2Cache adds the table's.
      throw DataError(fmt::format("column {}: {}", column.name, error.what()));
    }
  }
  return row;
}

Cell RowType::Field::Read(const BaseDTO& row) const {
  switch (type) {
    case FieldType::Int:
      return int64_t{FieldAt<int>(row, offset)};
    case FieldType::Long:
      return FieldAt<int64_t>(row, offset);
    case FieldType::Bool:
      return int64_t{FieldAt<bool>(row, offset)};
    case FieldType::Float:
      return Widen(FieldAt<float>(row, offset));
    case FieldType::Text:
      return FieldAt<std::string>(row, offset);
  }
}

void RowType::Field::Write(BaseDTO& row, const Cell& cell) const {
  switch (type) {
    case FieldType::Int:
      FieldAt<int>(row, offset) = ToInt(cell);
      break;
    case FieldType::Long:
      FieldAt<int64_t>(row, offset) = ToInt64(cell);
      break;
    case FieldType::Bool:
      // Any number but 0 loads as true, so a stored 2 is written back as 1.
      FieldAt<bool>(row, offset) = ToInt64(cell) != 0;
      break;
    case FieldType::Float:
      FieldAt<float>(row, offset) = ToFloat(cell);
      break;
    case FieldType::Text:
      FieldAt<std::string>(row, offset) = ToText(cell);
      break;
  }
}

}  // namespace Shared::Database
