#include "Shared/Database/Player/PlayerModel.h"

#include <algorithm>

#include "Shared/Database/Base/RowReflection.h"
#include "Shared/Database/SQLite/SQLiteHelper.h"

namespace Shared::Database {
namespace {

bool IsMissingOrReadable(Table* table) {
  return SQLiteHelper::I().IsExistTable(table->TableName()) == TableState::NOT_EXIST_TABLE ||
         table->Record2Cache();
}

}  // namespace

PlayerModel::PlayerModel() = default;

bool PlayerModel::Init() {
  // Everything is read before anything is written, so a damaged save stays as it was found.
  return SQLiteHelper::I().IsIntact() && std::ranges::all_of(Tables(), IsMissingOrReadable) &&
         std::ranges::all_of(Tables(), &Table::Init);
}

}  // namespace Shared::Database
