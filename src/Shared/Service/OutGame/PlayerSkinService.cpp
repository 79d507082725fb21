/*
 * Keeps a saved level for each master skin and mirrors the current skin's level in a property.
 * Init creates the missing rows first and then fills the property from them.
 */
#include "Shared/Service/OutGame/PlayerSkinService.h"

#include "Shared/Service/PlayerStatusService.h"
#include "Shared/Utility/Saturate.h"

namespace Ravelin {

void PlayerSkinService::Init() {
  CreateDataFromMaster();
  _currentSkinLevel.Set(GetLevel(_currentSkinId.Value()));
}

void PlayerSkinService::CreateDataFromMaster() {
  for (const SkinDTO& skin : DBModel::I().Game.Skin.Values()) {
    // Existing rows are left alone, so a repeated call resets no levels.
    if (Find(skin.SkinId)) continue;
    const int level = skin.SkinId == kSurvivorSkinId ? PlayerStatusService::I().UpgradeCount() : 0;
    _skins.Add({.Id = _skins.CreateIndex(), .SkinId = skin.SkinId, .Level = level});
  }
  _skins.SaveAll();
}

int PlayerSkinService::GetLevel(int skinId) const {
  const PlayerSkinDTO* skin = Find(skinId);
  return skin ? skin->Level : 0;
}

void PlayerSkinService::SetLevel(int skinId, int level) {
  PlayerSkinDTO* skin = Find(skinId);
  if (!skin) return;
  skin->Level = level;
  _skins.SaveAll();
  // Only a change to the current skin reaches the property, and the level is saved before its
  // listeners can react.
  if (skinId == _currentSkinId.Value()) _currentSkinLevel.Set(level);
}

void PlayerSkinService::UpgradeSkin(int skinId, int level) {
  // An unknown skin reads as level 0 here, and SetLevel then drops the change.
  SetLevel(skinId, SaturatingAdd(GetLevel(skinId), level));
}

PlayerSkinDTO* PlayerSkinService::Find(int skinId) const {
  return _skins.Find([&](const auto& row) { return row.SkinId == skinId; });
}

}  // namespace Ravelin
