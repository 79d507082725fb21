#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Shared::Database {

/// One row of a CSV text.
struct CsvRow {
  int number = 0;  // As a spreadsheet shows it: the first row is 1, and blank rows count.
  std::vector<std::string> cells;
};

/// Reads comma-separated values as spreadsheets write them: a quoted cell may hold commas, line
/// breaks and doubled quotes. Blank rows are left out. Throws DataError for a stray quote.
std::vector<CsvRow> ParseCsv(std::string_view text);

}  // namespace Shared::Database
