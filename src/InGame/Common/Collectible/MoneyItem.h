#pragma once

#include "InGame/Common/Collectible/CollectibleItem.h"

namespace Engine {
class ParticleSystem;
}  // namespace Engine

namespace Ravelin::InGame {

/// What coins and dollars share: all but the purse that they go into.
class MoneyItem : public CollectibleItem {
 public:
  void Describe(Fields& fields) override;

 private:
  void OnStart() override;
  void OnCollectBegin(Ref<Transform> collectRoot) override;
  void OnCollectComplete(Ref<Transform> collectRoot) override;
  virtual void Pay(int amount) const = 0;

  int _amount = 1;
  Ref<SceneObject> _meshRoot;
  Template _collectParticle;
  Ref<ParticleSystem> _shinyParticle;
  Ref<SceneObject> _trail;
};

}  // namespace Ravelin::InGame
