#pragma once

#include "Engine/Core/Math.h"

/// Smoothing: each frame covers the share `deltaTime * interpSpeed` of what is left of the way.
namespace Ravelin::AdvancedMath {

/// A speed of 0 or less arrives at once.
Engine::Vec3 InterpTo(Engine::Vec3 current, Engine::Vec3 target, float deltaTime,
                      float interpSpeed);
/// A speed of 0 or less does not turn.
Engine::Quat InterpTo(Engine::Quat current, Engine::Quat target, float deltaTime,
                      float interpSpeed);

}  // namespace Ravelin::AdvancedMath
