#pragma once

#include "Shared/MVVM/Model.h"
#include "Shared/Prelude.h"

namespace Ravelin::InGame {

/// Where the follow camera's rig glides: to a point between the character and what it aims at.
class CharacterCameraModel : public Model {
 public:
  const ReadOnlyProperty<Vec3>& Position() const { return _position; }
  /// Jumps there, if there is a root.
  void SetPosition(Vec3 position);
  void SetRoot(Ref<Transform> root, bool shouldResetPosition);
  void SetLookTarget(Ref<Transform> target) { _lookTarget = target; }
  void SetInterpSpeed(float speed) { _interpSpeed = speed; }
  void SetLookTargetBlendScale(float scale) { _lookTargetBlendScale = scale; }

  /// One frame's glide from where the rig is.
  void UpdateTransform(Vec3 cameraPosition);

 private:
  Ref<Transform> _root;
  Ref<Transform> _lookTarget;
  Property<Vec3> _position;
  float _interpSpeed = 5;
  float _lookTargetBlendScale = 0.4f;
};

}  // namespace Ravelin::InGame
