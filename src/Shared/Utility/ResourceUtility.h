#pragma once

#include <string>

#include "InGame/Weapon/WeaponType.h"
#include "Shared/Utility/QMResource.h"

namespace Ravelin::InGame {
class ChestSkin;
class DroneVM;
class ItemParticleView;
class ItemWeaponView;
class StageVM;
}  // namespace Ravelin::InGame

/// Knows the folder of each kind of asset. The result is empty when there is none of that name.
namespace Ravelin::ResourceUtility {

Template GetWeaponPrefab(InGame::WeaponType type);
Template GetWeaponVM(InGame::WeaponType type);
Template GetWeaponSkin(InGame::WeaponType type);
Template GetWeaponProjectilePrefab(const std::string& name);
Template GetEnemy(const std::string& path);
Template GetDropItem(const std::string& path);
Template GetUpgradeCell(const std::string& path);

// These are templates so that only their callers need the headers of what they return. A component
// is that of a template's root: instantiate its object.

template <class T = Sprite>
Resource<T> GetWeaponSprite(const std::string& path) {
  return QMResource::Load<T>("Sprites/Weapon/" + path);
}

template <class T = InGame::StageVM>
Ref<T> GetStage(const std::string& name) {
  return QMResource::Load<T>("Prefabs/Stage/" + name);
}

template <class T = InGame::ItemWeaponView>
Ref<T> GetItemWeaponView(const std::string& name) {
  return QMResource::Load<T>("Prefabs/ItemWeaponView/" + name);
}

template <class T = InGame::ItemParticleView>
Ref<T> GetItemParticleView(const std::string& name) {
  return QMResource::Load<T>("Prefabs/ItemParticleView/" + name);
}

template <class T = InGame::ChestSkin>
Ref<T> GetChestSkin(const std::string& name) {
  return QMResource::Load<T>("Prefabs/ChestSkin/" + name);
}

template <class T = InGame::DroneVM>
Ref<T> GetDronePrefab(const std::string& name) {
  return QMResource::Load<T>("Prefabs/Drone/" + name);
}

}  // namespace Ravelin::ResourceUtility
