/*
 * Writes each message to standard error on a line of its own.
 */
#include "Shared/Database/Base/DataError.h"

#include <iostream>

namespace Shared::Database {

void ReportDataError(std::string_view message) { std::cerr << message << '\n'; }

}  // namespace Shared::Database
