#include "Shared/Database/SQLite/QueryBuilder.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <vector>

namespace Shared::Database::QueryBuilder {
namespace {

std::string Declaration(const Column& column) {
  if (column.attribute == AttrType::PrimaryKey || column.defaultValue.empty()) {
    return fmt::format("{} {}", column.name, column.attribute);
  }
  return fmt::format("{} {} DEFAULT {}", column.name, column.attribute, column.defaultValue);
}

}  // namespace

std::string CreateTableQuery(std::string_view table, std::span<const Column> columns) {
  std::vector<std::string> declarations;
  for (const Column& column : columns) {
    if (column.name.empty() || column.attribute.empty()) return {};
    declarations.push_back(Declaration(column));
  }
  if (declarations.empty()) return {};
  return fmt::format("CREATE TABLE {} ( {} );", table, fmt::join(declarations, ", "));
}

std::string AddColumnQuery(std::string_view table, const Column& column) {
  return fmt::format("ALTER TABLE {} ADD COLUMN {}", table, Declaration(column));
}

std::string InsertDataQuery(std::string_view table, std::span<const Column> columns) {
  std::vector<std::string_view> names;
  for (const Column& column : columns) {
    names.push_back(column.name);
  }
  const std::vector<char> parameters(columns.size(), '?');
  return fmt::format("REPLACE INTO {} ({}) VALUES ({});", table, fmt::join(names, ","),
                     fmt::join(parameters, ","));
}

}  // namespace Shared::Database::QueryBuilder
