#pragma once

#include <vector>

#include "Shared/Prelude.h"

namespace Ravelin {

/// The camera's flight over the world map for one stage.
struct WorldMapDataModel {
  int StageId = 0;
  Vec3 StartCameraPosition;
  Vec3 EndCameraPosition;
};

/// Says how the world map shows each stage.
class WorldMapService : public Singleton<WorldMapService> {
 public:
  void Init();

  /// The last model stands in for a stage that has none. Null when there are no models at all.
  const WorldMapDataModel* GetDataModel(int stageId) const;

 private:
  std::vector<WorldMapDataModel> _dataModelArray;
};

}  // namespace Ravelin
