#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "Engine/Core/Math.h"

namespace Engine {

class Data;
class SceneObject;

/// One value of a component, as clips and tween animations see it: a number in `x`, a vector, or
/// a colour as red, green, blue and alpha.
struct AnimatedValue {
  Vec4 current;
  std::function<void(const Vec4&)> set;
};

/// Implemented by components that let content animate their values by name ("alpha", "color").
class Animatable {
 public:
  /// The value of that name, if there is one. Its setter is called only while the component lives.
  virtual std::optional<AnimatedValue> FindAnimatedValue(std::string_view name) = 0;

 protected:
  ~Animatable() = default;
};

/// Asks each of the object's components in turn. The setter does nothing once its component is
/// gone.
std::optional<AnimatedValue> FindAnimatedValue(const SceneObject& object, std::string_view name);

/// Reads a number (for every axis), a switch, a vector or a colour.
Vec4 ReadAnimatedValue(const Data& data);

}  // namespace Engine
