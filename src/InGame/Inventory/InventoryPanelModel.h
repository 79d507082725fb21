/*
 * Creates and owns the models of both inventory halves. The pointers are const, so whoever
 * receives a half's model shares it for as long as the panel model lives.
 */
#pragma once

#include <memory>

#include "InGame/Inventory/CharacterInventoryModel.h"
#include "InGame/Inventory/WeaponInventoryModel.h"
#include "InGame/UI/Panel/BasePanelModel.h"

namespace Ravelin::InGame {

/// The two halves of the inventory.
class InventoryPanelModel final : public BasePanelModel {
 public:
  const std::shared_ptr<CharacterInventoryModel> CharacterInventory =
      std::make_shared<CharacterInventoryModel>();
  const std::shared_ptr<WeaponInventoryModel> WeaponInventory =
      std::make_shared<WeaponInventoryModel>();
};

}  // namespace Ravelin::InGame
