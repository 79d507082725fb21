/*
 * Parses one table's CSV text, checks it against the row type and can write it out as JSON. The
 * constructor does all the reading: CheckHeader matches the columns by name, then ReadRow converts
 * each later row and files it under its id. A row with a mistake is recorded in _problems and left
 * out of _rows. Cells are stored in declared order, whatever order the file uses, and both At and
 * ToJson rely on that.
 */
#include "Shared/Database/Packer/Sheet.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <utility>

#include "Shared/Database/Base/DataError.h"
#include "Shared/Database/Base/RowType.h"
#include "Shared/Database/Master/Scramble.h"
#include "Shared/Database/Packer/Csv.h"

namespace Shared::Database {
namespace {

Cell Convert(const std::string& text, const Column& column) {
  if (!IsUtf8(text)) throw DataError("the text is not UTF-8");
  if (column.attribute == AttrType::Text) return text;
  // ToFloat enforces the range of a 32-bit number, and Widen then picks a double that prints
  // briefly, so "0.1" stays 0.1 in the JSON.
  if (column.attribute == AttrType::Real) return Widen(ToFloat(text));
  return int64_t{ToInt(text)};
}

}  // namespace

Sheet::Sheet(const RowType& type, std::string fileName, std::string_view csv)
    : _type(type), _fileName(std::move(fileName)) {
  try {
    const std::vector<CsvRow> rows = ParseCsv(csv);
    if (rows.empty()) throw DataError("row 1 should name the columns");
    CheckHeader(rows.front());
    // ReadRow uses IndexOf without checking its result, so no row may be read under a faulty
    // header.
    if (!_problems.empty()) return;
    for (size_t i = 1; i < rows.size(); ++i) {
      ReadRow(rows.front(), rows[i]);
    }
  } catch (const DataError& error) {
    // Errors from ParseCsv name a row and column but no file, so the file name is put in front
    // here.
    _problems.push_back(fmt::format("{}: {}", _fileName, error.what()));
  }
}

const Cell& Sheet::At(const Row& row, std::string_view column) const {
  return row.cells.at(IndexOf(column));
}

void Sheet::AddProblem(int rowNumber, std::string_view column, std::string_view problem) {
  _problems.push_back(
      fmt::format("{}: row {}, column {}: {}", _fileName, rowNumber, column, problem));
}

nlohmann::json Sheet::ToJson() const {
  nlohmann::json names;
  nlohmann::json attributes;  // For the curious: the game skips them.
  for (const Column& column : _type.Columns()) {
    names.push_back(column.name);
    attributes.push_back(column.attribute);
  }

  nlohmann::json table = nlohmann::json::array({names, attributes});
  for (const auto& [id, row] : _rows) {
    nlohmann::json& values = table.emplace_back();
    for (const Cell& cell : row.cells) {
      if (const auto* integer = std::get_if<int64_t>(&cell)) {
        values.push_back(*integer);
      } else if (const auto* real = std::get_if<double>(&cell)) {
        values.push_back(*real);
      } else {
        values.push_back(ToText(cell));
      }
    }
  }
  return table;
}

size_t Sheet::IndexOf(std::string_view column) const {
  // An unknown name gives the number of columns, one past the last index. CheckHeader tests for
  // that, and At turns it into std::out_of_range.
  return std::ranges::find(_type.Columns(), column, &Column::name) - _type.Columns().begin();
}

// A header that passes names each declared column exactly once, so its width equals the number of
// declared columns.
void Sheet::CheckHeader(const CsvRow& header) {
  for (const std::string& name : header.cells) {
    if (IndexOf(name) == _type.Columns().size()) AddProblem(header.number, name, "unknown column");
  }
  for (const Column& column : _type.Columns()) {
    const auto count = std::ranges::count(header.cells, column.name);
    if (count == 0) AddProblem(header.number, column.name, "missing column");
    if (count > 1) AddProblem(header.number, column.name, "repeated column");
  }
}

void Sheet::ReadRow(const CsvRow& header, const CsvRow& source) {
  const size_t width = header.cells.size();
  if (source.cells.size() != width) {
    // Under a header of 4 columns, a row of 2 cells is reported at the third column, the first one
    // missing, and a row of 6 at the fourth.
    AddProblem(source.number, header.cells[std::min(source.cells.size(), width - 1)],
               fmt::format("the row has {} cells, not {}", source.cells.size(), width));
    return;
  }

  const size_t earlierProblems = _problems.size();
  Row row{source.number, std::vector<Cell>(width)};
  for (size_t i = 0; i < width; ++i) {
    const size_t index = IndexOf(header.cells[i]);
    try {
      row.cells[index] = Convert(source.cells[i], _type.Columns()[index]);
    } catch (const DataError& error) {
      AddProblem(source.number, header.cells[i], error.what());
    }
  }
  // Every cell is tried before the row is dropped, so one pass reports all of its bad cells.
  if (_problems.size() > earlierProblems) return;

  const int id = ToInt(row.cells.front());
  // When the id is taken, emplace leaves the map alone and returns the earlier row, whose number
  // goes into the message.
  const auto [holder, isNew] = _rows.emplace(id, std::move(row));
  if (!isNew) {
    AddProblem(source.number, "id",
               fmt::format("duplicate id {}, first in row {}", id, holder->second.number));
  }
}

}  // namespace Shared::Database
