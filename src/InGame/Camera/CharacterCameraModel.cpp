/*
 * Works out where the camera rig should be and publishes it through a property; without a root,
 * nothing is published.
 */
#include "InGame/Camera/CharacterCameraModel.h"

#include "Shared/Utility/AdvancedMath.h"

namespace Ravelin::InGame {

void CharacterCameraModel::SetPosition(Vec3 position) {
  if (_root) _position.Set(position);
}

void CharacterCameraModel::SetRoot(Ref<Transform> root, bool shouldResetPosition) {
  _root = root;
  if (root && shouldResetPosition) SetPosition(root->Position());
}

void CharacterCameraModel::UpdateTransform(Vec3 cameraPosition) {
  if (!_root) return;
  Vec3 aim = _root->Position();
  // With a scale of 0.4, a root at x = 0 and a look target at x = 10 give an aim of x = 4.
  if (_lookTarget) aim = LerpUnclamped(aim, _lookTarget->Position(), _lookTargetBlendScale);
  _position.Set(AdvancedMath::InterpTo(cameraPosition, aim, Time::Delta(), _interpSpeed));
}

}  // namespace Ravelin::InGame
