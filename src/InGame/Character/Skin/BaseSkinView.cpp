/*
 * Supplies the defaults for a body: Init links the culling component's events to OnVisible and
 * OnInvisible and readies the skin effect, which hits and deaths then play. Either component may
 * be absent.
 */
#include "InGame/Character/Skin/BaseSkinView.h"

#include "InGame/Camera/DynamicCulling.h"
#include "InGame/Character/Skin/Component/SkinEffect.h"

namespace Ravelin::InGame {

void BaseSkinView::Describe(Fields& fields) {
  fields("_skinEffect", _skinEffect);
  fields("_dynamicCulling", _dynamicCulling);
}

void BaseSkinView::Init() {
  SetEvent();
  if (_skinEffect) _skinEffect->Init();
}

void BaseSkinView::SetEvent() {
  if (!_dynamicCulling) return;
  _dynamicCulling->OnVisibleEvent.Subscribe(this, [this] { OnVisible(); });
  _dynamicCulling->OnInvisibleEvent.Subscribe(this, [this] { OnInvisible(); });
}

void BaseSkinView::PlayDamageEffect(Ref<SceneObject> /*causer*/) {
  if (_skinEffect) _skinEffect->PlayDamageEffect();
}

void BaseSkinView::PlayDeathEffect(Ref<SceneObject> /*causer*/, Callback<> onCompleted) {
  constexpr float kDeathTime = 0.5f;
  if (_skinEffect) _skinEffect->PlayDeathEffect();
  // The callback waits the same half second when there is no skin effect.
  if (onCompleted) Timer::After(this, kDeathTime, onCompleted);
}

}  // namespace Ravelin::InGame
