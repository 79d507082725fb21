#pragma once

#include "InGame/Common/Collectible/CollectibleItem.h"
#include "InGame/Common/Collectible/IDropItem.h"
#include "Shared/Utility/TaskSequence.h"

namespace Ravelin::InGame {

class ItemParticleView;
class ItemWeaponView;

/// A dropped weapon. Picking it up unlocks it; one that is owned already gives nothing.
class Weapon final : public CollectibleItem, public IDropItem {
 public:
  void Describe(Fields& fields) override;
  void InitDropItemData(const DropItemData& data) override;
  void Collect(Ref<Transform> collectRoot) override;

 private:
  void OnCollectComplete(Ref<Transform> collectRoot) override;
  Task LightGlow();

  Ref<Transform> _viewRoot;
  /// None when the entry named no weapon.
  std::optional<int> _weaponId;
  Ref<ItemWeaponView> _itemWeaponView;
  Ref<ItemParticleView> _itemParticleView;
  TaskSequence _sequence;
};

}  // namespace Ravelin::InGame
