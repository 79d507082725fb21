/*
 * Joins a fixed folder and a name, path or weapon type into a prefab path and loads it through
 * QMResource. The three weapon getters share LoadForWeapon, so one weapon type picks the same
 * relative path in three folders.
 */
#include "Shared/Utility/ResourceUtility.h"

#include "Shared/Service/WeaponService.h"

namespace Ravelin::ResourceUtility {
namespace {

// The folder must end in a slash, because the path from WeaponService is appended as it stands.
Template LoadForWeapon(const std::string& folder, InGame::WeaponType type) {
  return QMResource::LoadPrefab(folder + WeaponService::I().GetWeaponPrefabPath(type));
}

}  // namespace

Template GetWeaponPrefab(InGame::WeaponType type) { return LoadForWeapon("Prefabs/Weapon/", type); }
Template GetWeaponVM(InGame::WeaponType type) { return LoadForWeapon("Prefabs/WeaponVM/", type); }
Template GetWeaponSkin(InGame::WeaponType type) {
  return LoadForWeapon("Prefabs/WeaponSkin/", type);
}

Template GetWeaponProjectilePrefab(const std::string& name) {
  return QMResource::LoadPrefab("Prefabs/WeaponProjectile/" + name);
}

Template GetEnemy(const std::string& path) {
  return QMResource::LoadPrefab("Prefabs/Enemy/" + path);
}

Template GetDropItem(const std::string& path) {
  return QMResource::LoadPrefab("Prefabs/DropItem/" + path);
}

Template GetUpgradeCell(const std::string& path) {
  return QMResource::LoadPrefab("Prefabs/StatusUpgradeCell/" + path);
}

}  // namespace Ravelin::ResourceUtility
