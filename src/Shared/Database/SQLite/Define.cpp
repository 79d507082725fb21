#include "Shared/Database/SQLite/Define.h"

#include "Platform/Services.h"
#include "Platform/Storage.h"

namespace Shared::Database {

std::filesystem::path Define::DatabasePath() {
  return Platform::Get().storage.PersistentFolder() / DB_NAME;
}

}  // namespace Shared::Database
