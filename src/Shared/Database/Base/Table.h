#pragma once

#include <string>
#include <vector>

#include "Shared/Database/Base/RowList.h"

namespace Shared::Database {

class BaseModel;
class DataRow;
class RowType;

/// Defined in RowReflection.h, which only the source files of the models need.
template <class T>
const RowType& RowTypeOf();

/// One table and its cached rows, whatever their type. BaseDAO adds the typed access; the work is
/// done here so that it is compiled once.
class Table {
 public:
  Table(const Table&) = delete;
  Table& operator=(const Table&) = delete;
  virtual ~Table();

  const std::string& TableName() const;
  const RowType& Type() const { return _type; }

  /// Creates the stored table, or adds the columns that it lacks.
  virtual bool Init();

  /// Replaces the cache with the stored rows, which ends every pointer to the old ones. A table
  /// that cannot be read gives false and an empty cache.
  bool Record2Cache();

  /// Writes every cached row in one transaction. No stored row is ever deleted.
  virtual bool SaveAll();

 protected:
  Table(BaseModel& model, const RowType& type);

  bool SaveRows(const std::vector<const BaseDTO*>& rows);

  /// Throws DataError for a value that does not fit its field.
  std::shared_ptr<BaseDTO> Row2DTO(const DataRow& row) const;

  RowStore _cache;

 private:
  bool CreateOrMigrate();

  const RowType& _type;
};

}  // namespace Shared::Database
