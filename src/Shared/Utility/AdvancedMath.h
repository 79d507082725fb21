#pragma once

#include <string>

#include "Engine/Core/Math.h"

/// Smoothing: each frame covers the share `deltaTime * interpSpeed` of what is left of the way.
namespace Ravelin::AdvancedMath {

/// A speed of 0 or less arrives at once.
float InterpTo(float current, float target, float deltaTime, float interpSpeed);
Engine::Vec2 InterpTo(Engine::Vec2 current, Engine::Vec2 target, float deltaTime,
                      float interpSpeed);
Engine::Vec3 InterpTo(Engine::Vec3 current, Engine::Vec3 target, float deltaTime,
                      float interpSpeed);
/// A speed of 0 or less does not turn.
Engine::Quat InterpTo(Engine::Quat current, Engine::Quat target, float deltaTime,
                      float interpSpeed);
/// For angles in degrees; it goes the shorter way round.
float InterpToClosestAngle(float current, float target, float deltaTime, float interpSpeed);

/// The shorter signed turn from one angle to another, in radians.
float ShortestAngleDiff(float from, float to);
/// 1500000 gives "1.5 Million".
std::string NumToLongScale(double number);

}  // namespace Ravelin::AdvancedMath
