#pragma once

#include "Shared/Prelude.h"

namespace Engine {
class Collider;
}  // namespace Engine

namespace Ravelin::InGame {

/// A part of the field that is switched on only while the camera's detector touches its trigger.
/// It must be on the trigger's own object.
class DynamicCulling final : public Component {
 public:
  void Describe(Fields& fields) override;

  bool IsVisible() const { return _isVisible; }
  void OnVisible();
  void OnInvisible();
  /// A released part stays visible until the detector next leaves it.
  void SetCullingForceVisibility(bool isHeld);

  Subject<> OnVisibleEvent;
  Subject<> OnInvisibleEvent;

 private:
  void OnWake() override { OnInvisible(); }
  void SetVisible(bool isVisible);

  Ref<Collider> _cullingCollider;
  /// Optional: an actor only listens to the events.
  Ref<SceneObject> _cullingObject;
  bool _isVisible = true;
  bool _isCullingForceVisible = false;
};

}  // namespace Ravelin::InGame
