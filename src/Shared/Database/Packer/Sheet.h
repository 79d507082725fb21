#pragma once

#include <nlohmann/json_fwd.hpp>

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "Shared/Database/SQLite/Cell.h"

namespace Shared::Database {

class RowType;
struct CsvRow;

/// One master table as its author wrote it, checked against its row type.
class Sheet {
 public:
  struct Row {
    int number = 0;           // In the file.
    std::vector<Cell> cells;  // In the order of the declared columns.
  };

  /// Mistakes are collected rather than thrown, so that an author sees them all at once.
  Sheet(const RowType& type, std::string fileName, std::string_view csv);

  const std::string& FileName() const { return _fileName; }
  /// By id, which is the order in which the database gives them back.
  const std::map<int, Row>& Rows() const { return _rows; }
  const Cell& At(const Row& row, std::string_view column) const;

  void AddProblem(int rowNumber, std::string_view column, std::string_view problem);
  const std::vector<std::string>& Problems() const { return _problems; }

  /// The table's array in a master-data document.
  nlohmann::json ToJson() const;

 private:
  size_t IndexOf(std::string_view column) const;
  void CheckHeader(const CsvRow& header);
  void ReadRow(const CsvRow& header, const CsvRow& source);

  const RowType& _type;
  std::string _fileName;
  std::map<int, Row> _rows;
  std::vector<std::string> _problems;
};

}  // namespace Shared::Database
