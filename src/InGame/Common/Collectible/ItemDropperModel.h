#pragma once

#include <vector>

#include "InGame/Common/Collectible/DropItemData.h"
#include "Shared/MVVM/Model.h"

namespace Ravelin::InGame {

/// The loot table that a dropper rolls.
class ItemDropperModel : public Model {
 public:
  const std::vector<DropItemData>& DropItemDatas() const { return _dropItemDatas; }
  void SetDropItemDatas(std::vector<DropItemData> entries) { _dropItemDatas = std::move(entries); }

 private:
  std::vector<DropItemData> _dropItemDatas;
};

}  // namespace Ravelin::InGame
