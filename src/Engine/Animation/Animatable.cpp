/*
 * Finds a value that an animation can drive by its name, and brings key values of different shapes
 * to one `Vec4`.
 */
#include "Engine/Animation/Animatable.h"

#include "Engine/Core/Callback.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Tween/TweenValue.h"

namespace Engine {

// The first component that knows the name wins, in the object's order.
std::optional<AnimatedValue> FindAnimatedValue(const SceneObject& object, std::string_view name) {
  for (const auto& component : object.Components()) {
    auto* animatable = dynamic_cast<Animatable*>(component.get());
    auto value = animatable ? animatable->FindAnimatedValue(name) : std::nullopt;
    if (!value) continue;
    // Ties the setter to the component that owns the value.
    value->set = Callback<const Vec4&>(*component, std::move(value->set));
    return value;
  }
  return std::nullopt;
}

// The shape decides: [1, 2, 3] becomes (1, 2, 3, 1), a text with "#" is a colour, and true or
// false become 1 or 0.
Vec4 ReadAnimatedValue(const Data& data) {
  if (data.IsList()) {
    const std::size_t count = data.Items().size();
    if (count == 2) return ToTweenValue(Read<Vec2>(data));
    return count == 3 ? Vec4(Read<Vec3>(data), 1) : Read<Vec4>(data);
  }
  const std::string& text = data.Text();
  if (text.starts_with('#')) return ToTweenValue(Read<Color>(data));
  if (text == "true" || text == "false") return Vec4(Read<bool>(data) ? 1 : 0);
  return Read<Vec4>(data);
}

}  // namespace Engine
