/*
 * Loads a model's tables in turn; after a failure, the later tables keep the cache they had.
 */
#include "Shared/Database/Base/BaseModel.h"

#include <algorithm>

#include "Shared/Database/Base/Table.h"

namespace Shared::Database {

bool BaseModel::CacheFromDB() { return std::ranges::all_of(_tables, &Table::Record2Cache); }

}  // namespace Shared::Database
