#pragma once

#include <map>
#include <memory>

#include "InGame/Weapon/WeaponType.h"
#include "Shared/Prelude.h"

namespace Engine {
class Animator;
class Camera;
class ParticleSystem;
class Texture;
}  // namespace Engine

namespace Ravelin::InGame {

class PartsSelector;

/// The survivor with the weapon in hand, posing for a camera of their own.
class CharacterPreview final : public Component {
 public:
  void Describe(Fields& fields) override;
  void Show() const { GetObject().SetActive(true); }
  void Hide() const { GetObject().SetActive(false); }

  void ChangeWeaponObj(WeaponType type);
  void SetLevel(int level) const;
  void PlayUpgradeEffect() const;
  void PlayPoseAnimation() const;
  /// What its camera sees.
  std::shared_ptr<const Texture> Picture() const;

 private:
  static constexpr std::string_view PoseStateName = "Aim";

  Ref<Transform> _weaponRoot;
  Ref<Animator> _animator;
  Ref<ParticleSystem> _upgradeEffect;
  Ref<PartsSelector> _partsSelector;
  Ref<Camera> _camera;
  Ref<SceneObject> _currentWeaponObj;
  std::map<WeaponType, Ref<SceneObject>> _weaponMap;
};

}  // namespace Ravelin::InGame
