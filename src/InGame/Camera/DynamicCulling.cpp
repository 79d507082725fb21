/*
 * Tracks whether a part is visible; a change emits its event and then switches the optional
 * object, while a repeated value does nothing.
 */
#include "InGame/Camera/DynamicCulling.h"

#include "Engine/Physics/Collider.h"

namespace Ravelin::InGame {

REGISTER_COMPONENT(DynamicCulling);

void DynamicCulling::Describe(Fields& fields) {
  fields("_cullingCollider", _cullingCollider);
  fields("_cullingObject", _cullingObject);
  fields("_isCullingForceVisible", _isCullingForceVisible);
}

void DynamicCulling::OnVisible() { SetVisible(true); }

void DynamicCulling::OnInvisible() {
  if (!_isCullingForceVisible) SetVisible(false);
}

void DynamicCulling::SetCullingForceVisibility(bool isHeld) {
  _isCullingForceVisible = isHeld;
  if (isHeld) OnVisible();
}

void DynamicCulling::SetVisible(bool isVisible) {
  // The state starts as visible, so the OnInvisible call on waking counts as a change and hides
  // the part, unless it is held.
  if (std::exchange(_isVisible, isVisible) == isVisible) return;
  (isVisible ? OnVisibleEvent : OnInvisibleEvent).Emit();
  if (_cullingObject) _cullingObject->SetActive(isVisible);
}

}  // namespace Ravelin::InGame
