#pragma once

#include <stdexcept>
#include <string_view>

namespace Shared::Database {

/// Stored, downloaded or authored data that cannot be used. It never leaves the data store.
class DataError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// Tells standard error why the start cannot go on as usual. The log is switched off by then.
void ReportDataError(std::string_view message);

}  // namespace Shared::Database
