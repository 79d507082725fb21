#pragma once

#include <string>
#include <string_view>

namespace Shared::Database {

/// The SQL declarations that a column can have.
namespace AttrType {
inline constexpr std::string_view PrimaryKey = "INTEGER PRIMARY KEY NOT NULL";
inline constexpr std::string_view Integer = "INTEGER NOT NULL";
inline constexpr std::string_view Real = "REAL NOT NULL";
inline constexpr std::string_view Text = "TEXT NOT NULL";
}  // namespace AttrType

/// A column as SQL declares it. Its texts become part of statements, so they never come from
/// outside.
struct Column {
  std::string name;
  std::string_view attribute;  // An AttrType.
  std::string defaultValue;    // An SQL literal.
};

}  // namespace Shared::Database
