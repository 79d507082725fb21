#pragma once

#include "Engine/Core/Color.h"

/// Colour blends.
namespace Ravelin::ColorExtensions {

/// Blends the short way round the colour wheel, so that red meets green in yellow rather than in
/// brown. The result is opaque.
Engine::Color LerpHSV(Engine::Color from, Engine::Color to, float t);

}  // namespace Ravelin::ColorExtensions
