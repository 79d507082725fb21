#pragma once

#include "InGame/Common/Area/HealAreaModel.h"
#include "InGame/Common/Area/SpendingEffect.h"
#include "Shared/MVVM/VM.h"

namespace Ravelin::InGame {

/// A circle in which coins buy health for something else.
class HealAreaVM final : public VM<HealAreaModel> {
 public:
  void Describe(Fields& fields) override;
  void Init(std::shared_ptr<HealAreaModel> model) override;

  /// The coins of each step that charges any.
  Subject<int> OnPurchase;

 private:
  void SetEvent() override;
  void StartHealTimer();
  void StopHealTimer();
  void Heal();
  void ScaleCircle(float scale) const;

  Ref<StayArea> _stayArea;
  Ref<Transform> _healCircle;
  /// Played at each step.
  Template _healEffect;
  SpendingEffect _spending;
  float _healPerSecond = 3;
  float _coinsPerSecond = 10;
  float _healInterval = 0.25f;
  Subscription _healTimer;
  float _owed = 0;
};

}  // namespace Ravelin::InGame
