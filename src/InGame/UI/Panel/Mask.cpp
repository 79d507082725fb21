/*
 * Moves its object to the centre of another rectangle on every run of the late phase, until Init
 * is called again.
 */
#include "InGame/UI/Panel/Mask.h"

#include "Engine/Ui/RectTransform.h"

namespace Ravelin::InGame {

REGISTER_COMPONENT(Mask);

void Mask::Init(Ref<SceneObject> root) {
  // Dropped before the check, so that a null root also ends the previous following.
  _following.Dispose();
  const Ref<RectTransform> rect = root ? root->GetComponent<RectTransform>() : nullptr;
  if (!rect) return;
  _following = Every(Phase::LateStreams, rect, [this, rect] {
    // The centre is in the rectangle's own space and has to be converted to world space.
    const Vec3 middle(rect->LocalRect().Center(), 0);
    GetTransform().SetPosition(rect->GetTransform().TransformPoint(middle));
  });
}

}  // namespace Ravelin::InGame
