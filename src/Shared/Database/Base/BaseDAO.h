#pragma once

#include <concepts>
#include <type_traits>
#include <vector>

#include "Shared/Database/Base/Table.h"

namespace Shared::Database {

/// Typed access to a table's cached rows. `T` is const for a table that the game only reads.
/// A row keeps its address until the table is loaded again.
template <class T, class TTable>
class BaseDAO : public TTable {
 public:
  template <class... Args>
  explicit BaseDAO(BaseModel& model, Args... args)
      : TTable(model, RowTypeOf<std::remove_const_t<T>>(), args...) {}

  RowList<T> Values() const { return RowList<T>(this->_cache); }

  /// The row of a single-row table; null while there is none.
  T* Value() const { return Values().empty() ? nullptr : &Values().front(); }

  /// The first row that matches, or null.
  T* Find(const std::predicate<const T&> auto& matches) const {
    for (T& row : Values()) {
      if (matches(row)) return &row;
    }
    return nullptr;
  }

  /// Every row that matches, in cache order.
  std::vector<T*> Where(const std::predicate<const T&> auto& matches) const {
    std::vector<T*> rows;
    for (T& row : Values()) {
      if (matches(row)) rows.push_back(&row);
    }
    return rows;
  }

  bool Save(const T& row) { return this->SaveRows({&row}); }
  bool Save(const std::vector<T*>& rows) { return this->SaveRows({rows.begin(), rows.end()}); }
  bool Save(const std::predicate<const T&> auto& matches) { return Save(Where(matches)); }
};

}  // namespace Shared::Database
