/*
 * Registers the zombie skins and gives the soldier a walk that depends on where it looks.
 */
#include "InGame/Character/Skin/ZombieSkinView.h"

#include "Engine/Animation/Animator.h"

namespace Ravelin::InGame {

REGISTER_COMPONENT(ZombieSkinView);
REGISTER_COMPONENT(SoldierZombieSkinView);

void SoldierZombieSkinView::SetVelocity(Vec3 velocity) {
  ZombieSkinView::SetVelocity(velocity);
  if (!_animator) return;
  const float angle =
      Radians(Angle(Flat(_lookAtPosition - GetTransform().Position()), Flat(velocity)));
  // Standing still has no direction, so both offsets are 0. Walking straight at the looked-at
  // point gives X 0 and Y 1, straight away from it Y -1.
  const bool isMoving = Length(velocity) >= kLeastLength;
  _animator->SetFloat("WalkOffsetX", isMoving ? std::sin(angle) : 0);
  _animator->SetFloat("WalkOffsetY", isMoving ? std::cos(angle) : 0);
}

}  // namespace Ravelin::InGame
