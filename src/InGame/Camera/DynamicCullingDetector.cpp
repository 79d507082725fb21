/*
 * Listens to the trigger events of one collider's object and passes them on to the culled part, if
 * there is one, on the collider that came or went. The part keeps no count of touches, so a single
 * exit hides it unless it is held.
 */
#include "InGame/Camera/DynamicCullingDetector.h"

#include "Engine/Physics/Collider.h"
#include "Engine/Physics/TriggerEvents.h"
#include "InGame/Camera/DynamicCulling.h"

namespace Ravelin::InGame {

REGISTER_COMPONENT(DynamicCullingDetector);

void DynamicCullingDetector::Describe(Fields& fields) {
  fields.Required("_cullingCollider", _cullingCollider);
}

void DynamicCullingDetector::SetEvent() {
  SceneObject& volume = _cullingCollider->GetObject();
  const auto partOf = [](const Ref<Collider>& other) {
    // This may be null, as other things can cross the trigger too; both handlers check for it.
    return other->GetComponent<DynamicCulling>();
  };
  OnTriggerEnter(volume).Select(partOf).Subscribe(this, &OnCullingEnter);
  OnTriggerExit(volume).Select(partOf).Subscribe(this, &OnCullingExit);
}

void DynamicCullingDetector::OnCullingEnter(Ref<DynamicCulling> part) {
  if (part) part->OnVisible();
}

void DynamicCullingDetector::OnCullingExit(Ref<DynamicCulling> part) {
  if (part) part->OnInvisible();
}

}  // namespace Ravelin::InGame
