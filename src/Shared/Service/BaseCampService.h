#pragma once

#include "Shared/Database/DBModel.h"
#include "Shared/Prelude.h"
#include "Shared/Service/SavedRow.h"

namespace Ravelin {

/// The base camp's level, counted from 0, and the numbers of each level.
class BaseCampService : public Singleton<BaseCampService> {
 public:
  const PlayerBaseCampDTO& PlayerBaseCampDto() const { return *_camp; }
  /// Clamped to the levels that exist.
  void SetUpgradeLevel(int level);
  /// The stored level, after each time it is set.
  const Subject<int>& OnUpgraded() const { return _onUpgraded; }

  /// Null above the last level.
  const BaseCampDTO* GetBaseCampData(int level) const;
  RowList<const BaseCampDTO> BaseCampDataList() const { return _levels.Values(); }

 private:
  int LevelCount() const { return static_cast<int>(_levels.Values().size()); }

  SavedRow<PlayerBaseCampDTO> _camp{DBModel::I().Player.PlayerBaseCamp};
  const BaseCampDAO& _levels = DBModel::I().Game.BaseCamp;
  Subject<int> _onUpgraded;
};

}  // namespace Ravelin
