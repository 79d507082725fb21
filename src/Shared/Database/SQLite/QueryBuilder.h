#pragma once

#include <span>
#include <string>
#include <string_view>

#include "Shared/Database/SQLite/Column.h"

/// Composes the statements that list columns.
namespace Shared::Database::QueryBuilder {

/// Empty when there is no column, or one lacks its name or attribute.
std::string CreateTableQuery(std::string_view table, std::span<const Column> columns);

std::string AddColumnQuery(std::string_view table, const Column& column);

/// Inserts or overwrites one row, with a parameter for each column.
std::string InsertDataQuery(std::string_view table, std::span<const Column> columns);

}  // namespace Shared::Database::QueryBuilder
