/*
 * Loads a gun skin's fields: the shoot point must be set, the animator override may be left out.
 */
#include "InGame/Weapon/WeaponSkinBase.h"

#include "Engine/Animation/AnimatorController.h"

namespace Ravelin::InGame {

void WeaponSkinBase::Describe(Fields& fields) {
  fields.Required("_shootPoint", _shootPoint);
  fields("_animatorOverrideController", _animatorOverrideController);
}

}  // namespace Ravelin::InGame
