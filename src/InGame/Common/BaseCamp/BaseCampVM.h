#pragma once

#include "Engine/Tween/Tween.h"
#include "InGame/Common/BaseCamp/BaseCampModel.h"
#include "Shared/MVVM/VM.h"

namespace Engine {
class ParticleSystem;
class VirtualCamera;
}  // namespace Engine

namespace Ravelin::InGame {

class BaseCampSkinBase;
class BaseCampStopPoint;
class HealAreaVM;
class HealthBar;
class PurchaseAreaVM;

/// The building that the player defends, heals, upgrades and moves up the road.
class BaseCampVM final : public VM<BaseCampModel> {
 public:
  /// The one that was initialised last; empty once its scene is gone.
  static Ref<BaseCampVM> I() { return _instance; }

  void Describe(Fields& fields) override;
  void Init(std::shared_ptr<BaseCampModel> model) override;

  /// The animated move is shown by the camp's own camera, and calls back as it packs up.
  Task MoveTo(Ref<BaseCampStopPoint> stopPoint, bool isInstant, Callback<> onClose);
  void FocusCamera() const;
  void UnfocusCamera() const;
  void EnableHealArea() const;
  void DisalbeHealArea() const;

  const Ref<Attackable>& GetAttackable() const { return _attackable; }
  const Ref<BaseCampSkinBase>& Skin() const { return _skin; }
  const Subject<>& OnDestroyAnimationCompleted() const { return _onDestroyAnimationCompleted; }

 private:
  void OnStart() override;
  void Bind() override;
  void SetEvent() override;
  void ApplyLevel(const BaseCampUpgradeData& level) const;
  void OnUpgraded();
  Task Drive(Vec3 position, Quat rotation, Callback<> onClose);
  Task ScaleBuilding(float scale, Ease ease) const;
  Task Collapse();
  void Restore();
  /// Grows the building from nothing to the scale that it has.
  void Pop(float duration);

  static inline Ref<BaseCampVM> _instance;

  Ref<Attackable> _attackable;
  Ref<HealthBar> _healthBar;
  Ref<HealAreaVM> _healArea;
  Ref<PurchaseAreaVM> _purchaseArea;
  Ref<VirtualCamera> _camera;
  Ref<Transform> _meshRoot;
  Ref<Transform> _cameraRoot;
  Ref<ParticleSystem> _collapseParticle;
  Ref<ParticleSystem> _explosionParticle;
  /// What is seen on the road while the building is packed up.
  Ref<SceneObject> _convoy;
  Template _upgradeEffect;
  Ref<BaseCampSkinBase> _skin;
  float _collapseHeight = -1;
  float _moveDuration = 3;
  std::vector<BaseCampUpgradeData> _upgradeDatas;
  int _startingUpgradeLevel = 0;
  bool _shouldLoadMasterData = true;
  bool _shouldInitSelf = false;

  Subject<> _onDestroyAnimationCompleted;
  Vec3 _meshPosition;
  Quat _meshRotation;
  Scope _collapse;
  Tween _pop;
  Vec3 _popScale{1.f};
};

}  // namespace Ravelin::InGame
