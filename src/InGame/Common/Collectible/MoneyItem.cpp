/*
 * Ends the flight of a coin or dollar: bursts the effect, hides the item and has the subclass pay.
 * The base's `OnCollectComplete` is not called, because it would destroy the object at once and
 * cut the sparkle short.
 */
#include "InGame/Common/Collectible/MoneyItem.h"

#include "Engine/Effects/ParticleSystem.h"

namespace Ravelin::InGame {

namespace {

constexpr float kEffectTime = 3;
/// Time for the sparkle to die away.
constexpr float kLingerTime = 1;

}  // namespace

void MoneyItem::Describe(Fields& fields) {
  CollectibleItem::Describe(fields);
  fields("_amount", _amount);
  fields("_meshRoot", _meshRoot);
  fields("_collectParticle", _collectParticle);
  fields("_shinyParticle", _shinyParticle);
  fields("_trail", _trail);
}

void MoneyItem::OnStart() {
  // Turned by the visual generator, apart from the `Random::Game` that rolls the loot.
  GetTransform().SetRotation(Yaw(static_cast<float>(Random::Visual().Range(0, 360))));
}

void MoneyItem::OnCollectBegin(Ref<Transform> /*collectRoot*/) {
  if (_trail) _trail->SetActive(true);
}

void MoneyItem::OnCollectComplete(Ref<Transform> collectRoot) {
  // Placed where the collector was last seen, since the collector itself may be gone by now.
  if (const auto effect =
          Instantiate<ParticleSystem>(_collectParticle, CollectPosition(), {}, collectRoot)) {
    effect->Play();
    Destroy(effect->GetObject(), kEffectTime);
  }
  if (_shinyParticle) _shinyParticle->Stop();
  if (_meshRoot) _meshRoot->SetActive(false);
  if (_trail) _trail->SetActive(false);
  Pay(_amount);
  // The mesh is hidden and the money paid by now; the object stays only for its last particles.
  Destroy(GetObject(), kLingerTime);
}

}  // namespace Ravelin::InGame
