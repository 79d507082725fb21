#pragma once

#include "Shared/Database/DBModel.h"
#include "Shared/Prelude.h"

namespace Ravelin {

/// The level of each skin, which decides the gear that the survivor wears.
class PlayerSkinService : public Singleton<PlayerSkinService> {
 public:
  /// The skin that is worn. Its level follows the character's upgrades.
  static constexpr int kSurvivorSkinId = 0;

  void Init();
  /// Gives every skin of the master data a row in the save.
  void CreateDataFromMaster();

  const ReadOnlyProperty<int>& CurrentSkinId() const { return _currentSkinId; }
  const ReadOnlyProperty<int>& CurrentSkinLevel() const { return _currentSkinLevel; }

  int GetLevel(int skinId) const;
  /// Does nothing for an unknown skin.
  void SetLevel(int skinId, int level);
  void UpgradeSkin(int skinId, int level = 1);

 private:
  PlayerSkinDTO* Find(int skinId) const;

  PlayerSkinDAO& _skins = DBModel::I().Player.PlayerSkin;
  Property<int> _currentSkinId{kSurvivorSkinId};
  Property<int> _currentSkinLevel;
};

}  // namespace Ravelin
