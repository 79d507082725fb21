#pragma once

#include "Shared/Database/Base/Table.h"

namespace Shared::Database {

/// Marks a table that starts with the row of id 1.
inline constexpr bool kSingleRow = true;

/// What PlayerBaseDAO does alike for every row type.
class PlayerTable : public Table {
 public:
  /// Also seeds a single-row table that is empty.
  bool Init() override;

  /// The id for the next new row.
  int CreateIndex() const { return static_cast<int>(_cache.size()) + 1; }

 protected:
  PlayerTable(BaseModel& model, const RowType& type, bool isSingleCol = false)
      : Table(model, type), _isSingleCol(isSingleCol) {}

 private:
  bool _isSingleCol;
};

}  // namespace Shared::Database
