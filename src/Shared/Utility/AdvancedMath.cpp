/*
 * Moves values and angles towards a target a share at a time, and shortens large numbers for
 * display. The float and vector versions share one template, while the rotation has its own path
 * without the early arrival.
 */
#include "Shared/Utility/AdvancedMath.h"

#include "Shared/Utility/Extention/StrExt.h"

namespace Ravelin::AdvancedMath {

using namespace Engine;

namespace {

template <class T>
T Approach(T current, T target, float deltaTime, float interpSpeed) {
  constexpr float kArrived = 1e-8f;
  // Close enough counts as arrived, which ends the endless approach. Otherwise, from 0 to 10 with
  // a time of 0.1 and a speed of 5, the share is 0.5 and the result 5.
  if (interpSpeed <= 0 || glm::distance(current, target) < kArrived) return target;
  return Lerp(current, target, deltaTime * interpSpeed);
}

}  // namespace

float InterpTo(float current, float target, float deltaTime, float interpSpeed) {
  return Approach(current, target, deltaTime, interpSpeed);
}

Vec2 InterpTo(Vec2 current, Vec2 target, float deltaTime, float interpSpeed) {
  return Approach(current, target, deltaTime, interpSpeed);
}

Vec3 InterpTo(Vec3 current, Vec3 target, float deltaTime, float interpSpeed) {
  return Approach(current, target, deltaTime, interpSpeed);
}

Quat InterpTo(Quat current, Quat target, float deltaTime, float interpSpeed) {
  return Slerp(current, target, deltaTime * interpSpeed);
}

float InterpToClosestAngle(float current, float target, float deltaTime, float interpSpeed) {
  // The target is restated next to the current angle: from 350 to 10 the difference is 20, so it
  // heads for 370. The result can therefore lie outside one turn.
  return InterpTo(current, current + DeltaAngle(current, target), deltaTime, interpSpeed);
}

float ShortestAngleDiff(float from, float to) {
  return Radians(DeltaAngle(Degrees(from), Degrees(to)));
}

std::string NumToLongScale(double number) {
  constexpr double kStep = 1000;
  const char* suffix = "";
  for (const char* next :
       {" Kilo", " Million", " Billion", " Trillion", " Quadrillion", " Quintillion"}) {
    // 1500000 is divided twice, to 1.5 with " Million", while 999 stays as it is. The absolute
    // value lets negative numbers shorten too; past the last suffix the number just stays large.
    if (std::abs(number) < kStep) break;
    number /= kStep;
    suffix = next;
  }
  return StrExt::ToFloatString(static_cast<float>(number)) + suffix;
}

}  // namespace Ravelin::AdvancedMath
