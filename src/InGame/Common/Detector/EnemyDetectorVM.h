#pragma once

#include "InGame/Common/Detector/EnemyDetectorModel.h"
#include "Shared/MVVM/VM.h"

namespace Ravelin::InGame {

/// The trigger about an actor that finds its targets. Its shape must be of unit diameter.
class EnemyDetectorVM final : public VM<EnemyDetectorModel> {
 public:
  void Describe(Fields& fields) override { fields("_radius", _radius); }
  void Init(std::shared_ptr<EnemyDetectorModel> model) override;

  float GetRadius() const { return _radius; }
  void SetRadius(float radius);
  const ReadOnlyProperty<Ref<Attackable>>& ClosestEnemy() const { return _prop->BestEnemy(); }
  const Collection<Ref<Attackable>>& Enemies() const { return _prop->Enemies(); }

 private:
  void Bind() override;
  void OnDestroy() override;
  void StartDetecting();

  float _radius = 1;
  Scope _detecting;
};

}  // namespace Ravelin::InGame
