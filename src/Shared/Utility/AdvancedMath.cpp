#include "Shared/Utility/AdvancedMath.h"

namespace Ravelin::AdvancedMath {

using namespace Engine;

Vec3 InterpTo(Vec3 current, Vec3 target, float deltaTime, float interpSpeed) {
  constexpr float kArrived = 1e-8f;
  if (interpSpeed <= 0 || Distance(current, target) < kArrived) return target;
  return Lerp(current, target, deltaTime * interpSpeed);
}

Quat InterpTo(Quat current, Quat target, float deltaTime, float interpSpeed) {
  return Slerp(current, target, deltaTime * interpSpeed);
}

}  // namespace Ravelin::AdvancedMath
