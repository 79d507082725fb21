#pragma once

#include "InGame/Common/TrialWeapon/TrialWeaponModel.h"
#include "InGame/Common/TrialWeapon/TrialWeaponPopUp.h"
#include "Shared/MVVM/VM.h"

namespace Engine {
class Outline;
class TweenAnimation;
}  // namespace Engine

namespace Ravelin::InGame {

class StayArea;

/// A stand that offers a locked weapon during one wave: for good for dollars, or until the wave's
/// end for a video.
class TrialWeaponVM final : public VM<TrialWeaponModel> {
 public:
  void Describe(Fields& fields) override;
  void Init(std::shared_ptr<TrialWeaponModel> model) override;
  int LocalId() const { return _localId; }
  void SetLocalId(int localId) { _localId = localId; }

  void UpdateVisibilityByWave(int wave);
  void Show() override;
  void Hide() override { Hide(/*isInstant=*/false); }
  void Hide(bool isInstant);
  bool IsVisible() const { return _isVisible; }

 private:
  void Bind() override;
  void SetEvent() override;
  void UpdateWeaponData(const TrialWeaponRewardDTO* row);
  void ShowPopUp() const;
  void OnBuy();
  void OnTry();
  void HideIfUnlocked(int weaponId);
  void PlayEquipEffect() const;

  Ref<Transform> _meshRoot;
  Ref<Transform> _weaponMeshRoot;
  /// It lies below the mesh root, so that a hidden stand has no circle.
  Ref<StayArea> _stayArea;
  Ref<Outline> _outlineBehaviour;
  Ref<TrialWeaponPopUp> _popUp;
  Ref<TweenAnimation> _showAnimation;
  Template _equipParticlePrefab;
  int _localId = 0;

  Vec3 _originalMeshRootScale{1};
  Ref<SceneObject> _weaponMesh;
  /// Null while the master data gives it nothing complete to offer.
  const WeaponDTO* _weapon = nullptr;
  bool _isVisible = true;
  int _buyCost = TrialWeaponPopUp::kPriceless;
};

}  // namespace Ravelin::InGame
