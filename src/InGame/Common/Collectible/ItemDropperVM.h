#pragma once

#include "InGame/Common/Collectible/ItemDropperModel.h"
#include "Shared/MVVM/VM.h"

namespace Ravelin::InGame {

/// Rolls a loot table and scatters what drops.
class ItemDropperVM final : public VM<ItemDropperModel> {
 public:
  void Describe(Fields& fields) override;
  /// Gives the model the template's own table; an owner with master data replaces it afterwards.
  void Init(std::shared_ptr<ItemDropperModel> model) override;

  /// The loot is knocked away from the causer, if there is one.
  void Drop(Ref<SceneObject> causer);

 private:
  void DropOne(const DropItemData& entry, Vec3 knockBack) const;

  std::vector<DropItemData> _dropItemDatas;
  float _planeScatterPower = 100;
  float _heightScatterPowerMin = 1;
  float _heightScatterPowerMax = 2;
  float _knockBackPower = 0;
};

}  // namespace Ravelin::InGame
