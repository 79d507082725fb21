#pragma once

#include "InGame/Common/Collectible/IDropItem.h"
#include "Shared/Database/DBModel.h"

namespace Ravelin::InGame {

class ChestPopUp;
class ChestSkin;
class ItemDropperVM;
class StayArea;

/// Loot that has to be opened, by a button that shows while the player stands in its circle.
class Chest final : public Component, public IDropItem {
 public:
  void Describe(Fields& fields) override;
  /// The entry's parameter names a row of "chest". Without one the chest stays inert.
  void InitDropItemData(const DropItemData& data) override;
  /// Scatters the contents, and removes the chest a moment later. Only the first call counts.
  void Open();

 private:
  void Init(const ChestDTO& row);
  void InitContents(int dropItemDataId) const;
  void InitSkin(const std::string& name);
  void SetEvent();

  Ref<ChestPopUp> _chestPopUp;
  Ref<StayArea> _stayArea;
  Ref<ItemDropperVM> _itemDropper;
  /// Its yaw in the world, however it fell.
  float _lookRotationOffset = -105;

  Ref<ChestSkin> _chestSkin;
  bool _isOpened = false;
};

}  // namespace Ravelin::InGame
