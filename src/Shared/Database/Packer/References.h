#pragma once

#include <functional>
#include <map>
#include <string>

#include "Shared/Database/Packer/Sheet.h"

namespace Shared::Database {

/// By table name.
using Sheets = std::map<std::string, Sheet, std::less<>>;

/// Adds a problem for each cell that names a row which no table has.
void CheckReferences(Sheets& sheets);

}  // namespace Shared::Database
