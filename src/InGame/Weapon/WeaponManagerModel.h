#pragma once

#include <memory>

#include "InGame/Weapon/WeaponModel.h"

namespace Engine {
struct AnimatorController;
}  // namespace Engine

namespace Ravelin::InGame {

class WeaponSkinBase;

/// The player's weapon slot. It keeps the equipped weapon's values, and passes them on, boosted, to
/// whichever weapon model it holds.
class WeaponManagerModel : public Model {
 public:
  WeaponManagerModel();

  const ReadOnlyProperty<std::shared_ptr<WeaponModel>>& GetWeaponModel() const {
    return _weaponModel;
  }
  /// The new model takes over the owner, the team, the target and the firing flag.
  void SetWeaponModel(std::shared_ptr<WeaponModel> model);
  /// Hands the weapon model all values anew: after a boost's change, or a template's overwriting.
  void ApplyValues() const;

  const Ref<WeaponSkinBase>& WeaponSkin() const { return _weaponSkin; }
  void SetWeaponSkin(Ref<WeaponSkinBase> skin) { _weaponSkin = skin; }
  /// The hand that the gun hangs on.
  const Ref<Transform>& AttachmentRoot() const { return _attachmentRoot; }
  void SetAttachmentRoot(Ref<Transform> root) { _attachmentRoot = root; }
  const ReadOnlyProperty<Resource<AnimatorController>>& AnimatorOverrideController() const {
    return _animatorOverrideController;
  }
  void SetAnimatorOverrideController(Resource<AnimatorController> controller) {
    _animatorOverrideController.Set(std::move(controller));
  }
  bool ShouldUseNewProjectileSkin() const { return _shouldUseNewProjectileSkin; }

  void SetOwner(Ref<SceneObject> owner) { _owner = owner; }
  void SetTeam(TeamType team) { _team = team; }
  const ReadOnlyProperty<Ref<Attackable>>& Target() const { return _target; }
  void SetTarget(Ref<Attackable> target) { _target.Set(target); }
  const ReadOnlyProperty<bool>& IsFiring() const { return _isFiring; }
  void SetIsFiring(bool isFiring) { _isFiring.Set(isFiring); }

  void SetDamage(float damage) { Change(_damage, damage); }
  void SetFireRate(float rate) { Change(_fireRate, rate); }
  void SetDistance(float distance) { Change(_distance, distance); }
  void SetAdditionalDistance(float distance) { Change(_additionalDistance, distance); }
  void SetPenetrationCount(int count) { Change(_penetrationCount, count); }
  void SetDamageReductionRate(float rate) { Change(_damageReductionRate, rate); }
  float GetDamageWithBuffs() const;
  float GetFireRateWithBuffs() const;

 private:
  template <class T>
  void Change(T& field, T value) {
    field = value;
    ApplyValues();
  }

  Property<std::shared_ptr<WeaponModel>> _weaponModel;
  Ref<WeaponSkinBase> _weaponSkin;
  Ref<Transform> _attachmentRoot;
  Property<Resource<AnimatorController>> _animatorOverrideController;
  bool _shouldUseNewProjectileSkin;
  Ref<SceneObject> _owner;
  TeamType _team = TeamType::None;
  Property<Ref<Attackable>> _target;
  Property<bool> _isFiring;
  float _damage = 1;
  float _fireRate = 1;
  float _distance = 1;
  float _additionalDistance = 0;
  int _penetrationCount = 1;
  float _damageReductionRate = 1;
};

}  // namespace Ravelin::InGame
