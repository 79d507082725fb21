/*
 * Keeps a graphic's mesh until it is invalidated or asked for at another density, then has the
 * subclass build it and the object's enabled mesh effects rewrite it.
 */
#include "Engine/Ui/Graphic.h"

#include "Engine/Ui/MeshEffect.h"
#include "Engine/Ui/RectTransform.h"

namespace Engine {

void Graphic::Describe(Fields& fields) {
  fields("color", _color);
  fields("touchable", _isTouchable);
}

bool Graphic::TakesTouchAt(Vec2 localPoint) const {
  return _isTouchable && GetRect().LocalRect().Contains(localPoint);
}

const UiMesh& Graphic::GetMesh(float density) {
  // The density must not be zero: that would match the mark of an outdated mesh and return it
  // unbuilt.
  if (_meshDensity == density) return _mesh;

  _mesh.texture = nullptr;
  _mesh.vertices.clear();
  BuildMesh(_mesh, density);
  // Effects run in the order of the components, each on the vertices that the one before it left.
  for (const auto& component : GetObject().Components()) {
    auto* effect = dynamic_cast<MeshEffect*>(component.get());
    if (effect && effect->IsEnabled()) effect->ModifyMesh(_mesh.vertices);
  }
  _meshDensity = density;
  return _mesh;
}

std::optional<AnimatedValue> Graphic::FindAnimatedValue(std::string_view name) {
  if (name == "alpha") return AnimatedValue{Vec4(_color.a), [this](Vec4 to) { SetAlpha(to.x); }};
  if (name == "color") {
    return AnimatedValue{{_color.r, _color.g, _color.b, _color.a},
                         [this](Vec4 to) { SetColor({to.r, to.g, to.b, to.a}); }};
  }
  return std::nullopt;
}

void Graphic::OnEnable() {
  UiElement::OnEnable();
  OnResized();  // It may have been, unnoticed.
}

}  // namespace Engine
