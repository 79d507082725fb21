#pragma once

namespace Shared::Database {

/// The kinds of master-data file.
enum class MasterType { None, Version, Game };

}  // namespace Shared::Database
