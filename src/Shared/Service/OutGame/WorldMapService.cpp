/*
 * Copies the world map rows into models that GetDataModel searches. Init must run before the first
 * lookup, and a second run rebuilds the list.
 */
#include "Shared/Service/OutGame/WorldMapService.h"

#include <algorithm>

#include "Shared/Database/DBModel.h"

namespace Ravelin {

void WorldMapService::Init() {
  _dataModelArray.clear();
  for (const WorldMapDTO& row : DBModel::I().Game.WorldMap.Values()) {
    _dataModelArray.push_back({
        .StageId = row.StageId,
        .StartCameraPosition = {row.StartCameraPositionX, row.StartCameraPositionY,
                                row.StartCameraPositionZ},
        .EndCameraPosition = {row.EndCameraPositionX, row.EndCameraPositionY,
                              row.EndCameraPositionZ},
    });
  }
}

const WorldMapDataModel* WorldMapService::GetDataModel(int stageId) const {
  if (_dataModelArray.empty()) return nullptr;
  const auto model = std::ranges::find(_dataModelArray, stageId, &WorldMapDataModel::StageId);
  // With models for stages 1 to 3 in order, stage 7 gets that of stage 3. The pointer leads into
  // the vector, so the next Init makes it invalid.
  return model != _dataModelArray.end() ? &*model : &_dataModelArray.back();
}

}  // namespace Ravelin
