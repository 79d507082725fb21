#pragma once

#include <utility>

#include "Shared/Database/Player/PlayerBaseDAO.h"

namespace Ravelin {

/// The one row of a single-row save table. While the save is not loaded, a blank row stands in
/// for it and nothing is written, so services need no check of their own.
template <class TRow>
class SavedRow {
 public:
  explicit SavedRow(::Shared::Database::PlayerBaseDAO<TRow>& table) : _table(table) {}

  TRow* operator->() {
    TRow* const row = _table.Value();
    return row ? row : &_standIn;
  }
  const TRow* operator->() const {
    const TRow* const row = _table.Value();
    return row ? row : &_standIn;
  }
  const TRow& operator*() const { return *operator->(); }

  /// Changes one column and saves.
  template <class TField, class TValue>
  void Store(TField TRow::* field, TValue&& value) {
    operator->()->*field = std::forward<TValue>(value);
    Save();
  }

  void Save() {
    if (_table.Value()) _table.SaveAll();
  }

 private:
  ::Shared::Database::PlayerBaseDAO<TRow>& _table;
  TRow _standIn;
};

}  // namespace Ravelin
