#pragma once

#include <nlohmann/json_fwd.hpp>

#include "Shared/Database/Base/BaseDAO.h"

namespace Shared::Database {

/// What MasterDAO does alike for every row type.
class MasterTable : public Table {
 public:
  /// Fills the cache from this table's array in `tables`, or leaves it when there is no such
  /// array. Throws DataError, with the cache unchanged, when the array is malformed.
  void CacheFromJson(const nlohmann::json& tables);

  /// Drops the stored table first, so that it holds exactly the cached rows.
  bool SaveAll() override;

 protected:
  using Table::Table;
};

/// A table of master data, which the game only reads.
template <class T>
using MasterDAO = BaseDAO<const T, MasterTable>;

}  // namespace Shared::Database
