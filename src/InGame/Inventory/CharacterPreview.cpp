/*
 * Dresses and poses the survivor shown in the inventory, and offers the camera's target texture
 * for the panel to draw. Weapons are created on first use and then kept, switched on and off as
 * the choice changes.
 */
#include "InGame/Inventory/CharacterPreview.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Effects/ParticleSystem.h"
#include "Engine/Render/Camera.h"
#include "InGame/Character/Skin/Component/PartsSelector.h"
#include "Shared/Utility/ResourceUtility.h"

namespace Ravelin::InGame {

REGISTER_COMPONENT(CharacterPreview);

void CharacterPreview::Describe(Fields& fields) {
  fields.Required("_weaponRoot", _weaponRoot);
  fields.Required("_animator", _animator);
  fields.Required("_upgradeEffect", _upgradeEffect);
  fields("_partsSelector", _partsSelector);
  fields.Required("_camera", _camera);
}

void CharacterPreview::ChangeWeaponObj(WeaponType type) {
  if (_currentWeaponObj) _currentWeaponObj->SetActive(false);
  // The lookup adds an empty entry for a new type, and the reference lets the next line fill it in
  // place. If no object results, the entry stays empty and the next call tries again.
  Ref<SceneObject>& weapon = _weaponMap[type];
  if (!weapon) weapon = Instantiate(ResourceUtility::GetWeaponPrefab(type), _weaponRoot);
  _currentWeaponObj = weapon;
  if (!weapon) return;
  weapon->SetLayerWithChildren(GetObject().GetLayer());
  weapon->SetActive(true);
}

void CharacterPreview::SetLevel(int level) const {
  if (_partsSelector) _partsSelector->Select(level);
}

void CharacterPreview::PlayUpgradeEffect() const { _upgradeEffect->Play(); }

void CharacterPreview::PlayPoseAnimation() const {
  // The survivor's controller leaves the pose unless it is told that they aim.
  _animator->SetBool("isAiming", true);
  _animator->Play(PoseStateName);
}

std::shared_ptr<const Texture> CharacterPreview::Picture() const {
  return _camera->TargetTexture();
}

}  // namespace Ravelin::InGame
