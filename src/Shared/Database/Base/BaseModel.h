#pragma once

#include <vector>

namespace Shared::Database {

class Table;

/// A group of tables that are loaded together. A table joins the model that it is a member of.
class BaseModel {
 public:
  BaseModel() = default;
  BaseModel(const BaseModel&) = delete;
  BaseModel& operator=(const BaseModel&) = delete;
  virtual ~BaseModel() = default;

  virtual bool Init() { return true; }

  /// Loads the tables in order; false as soon as one cannot be read.
  bool CacheFromDB();

  /// In the order of their declaration.
  const std::vector<Table*>& Tables() const { return _tables; }

 private:
  friend class Table;

  std::vector<Table*> _tables;
};

}  // namespace Shared::Database
