/*
 * Splits CSV text into rows by eating a string_view from the front: each helper removes what it
 * has read, so the remaining text is the only position that is kept. ParseCsv takes cells until no
 * comma follows, then demands a line break or the end of the text. A breach throws DataError
 * through Fail at once, so no partial result comes back.
 */
#include "Shared/Database/Packer/Csv.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "Shared/Database/Base/DataError.h"

namespace Shared::Database {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

bool Skip(std::string_view& text, std::string_view prefix) {
  if (!text.starts_with(prefix)) return false;
  text.remove_prefix(prefix.size());
  return true;
}

std::string_view TakeUntil(std::string_view& text, std::string_view stops) {
  const std::string_view taken = text.substr(0, text.find_first_of(stops));
  text.remove_prefix(taken.size());
  return taken;
}

[[noreturn]] void Fail(const CsvRow& row, size_t column, std::string_view problem) {
  throw DataError(fmt::format("row {}, column {}: {}", row.number, column, problem));
}

std::string TakeCell(std::string_view& text, const CsvRow& row) {
  if (!Skip(text, "\"")) return std::string(TakeUntil(text, ",\r\n"));

  std::string cell;
  while (true) {
    // For "a""b" the first pass takes a, finds two quotes and keeps one; the second takes b, finds
    // a single quote and returns a"b.
    cell += TakeUntil(text, "\"");
    if (!Skip(text, "\"")) Fail(row, row.cells.size() + 1, "the quote is never closed");
    if (!Skip(text, "\"")) return cell;
    cell += '"';
  }
}

}  // namespace

std::vector<CsvRow> ParseCsv(std::string_view text) {
  Skip(text, kByteOrderMark);
  std::vector<CsvRow> rows;
  for (int number = 1; !text.empty(); ++number) {
    CsvRow row{.number = number};
    do {
      row.cells.push_back(TakeCell(text, row));
    } while (Skip(text, ","));

    const bool isAtEnd = text.empty() || Skip(text, "\r\n") || Skip(text, "\n");
    if (!isAtEnd) Fail(row, row.cells.size(), "a comma or the end of the line should follow");
    if (!std::ranges::all_of(row.cells, &std::string::empty)) rows.push_back(std::move(row));
  }
  return rows;
}

}  // namespace Shared::Database
