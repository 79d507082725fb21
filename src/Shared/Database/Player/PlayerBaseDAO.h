#pragma once

#include <memory>
#include <utility>

#include "Shared/Database/Base/BaseDAO.h"
#include "Shared/Database/Player/PlayerTable.h"

namespace Shared::Database {

/// A table of the save. Services change its cached rows and then save them.
template <class T>
class PlayerBaseDAO : public BaseDAO<T, PlayerTable> {
 public:
  using BaseDAO<T, PlayerTable>::BaseDAO;

  /// Appends a row to the cache, without saving it, and returns the cached copy.
  T& Add(T row) {
    this->_cache.push_back(std::make_shared<T>(std::move(row)));
    return this->Values().back();
  }
};

}  // namespace Shared::Database
