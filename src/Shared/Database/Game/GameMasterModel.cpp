/*
 * Gives the model of the game's tables the kind MasterType::Game.
 */
#include "Shared/Database/Game/GameMasterModel.h"

#include "Shared/Database/Base/RowReflection.h"

namespace Shared::Database {

GameMasterModel::GameMasterModel() : MasterModel(MasterType::Game) {}

}  // namespace Shared::Database
