#pragma once

#include "Engine/Animation/Animatable.h"
#include "Engine/Core/Color.h"
#include "Engine/Ui/Drawing/UiMesh.h"
#include "Engine/Ui/UiElement.h"

namespace Engine {

/// Something that is seen in a rectangle. Of those under a finger the top-most takes the touch,
/// however transparent it is, and hands it to the nearest `PointerHandler` at or above it.
class Graphic : public UiElement, public Animatable {
 public:
  void Describe(Fields& fields) override;

  /// Multiplies the colours of the mesh, so changing it costs nothing.
  const Color& GetColor() const { return _color; }
  void SetColor(const Color& color) { _color = color; }
  float Alpha() const { return _color.a; }
  void SetAlpha(float alpha) { _color.a = alpha; }

  void SetTouchable(bool isTouchable) { _isTouchable = isTouchable; }
  virtual bool TakesTouchAt(Vec2 localPoint) const;

  /// Built only when something has changed; `density` is the pixels that one unit covers.
  const UiMesh& GetMesh(float density);
  void InvalidateMesh() { _meshDensity = 0; }
  /// Whether the mesh is laid out on whole pixels, and is sharpest when drawn on them.
  virtual bool SnapsToPixels() const { return false; }

  /// "color" and "alpha".
  std::optional<AnimatedValue> FindAnimatedValue(std::string_view name) override;

 protected:
  explicit Graphic(bool isTouchable = true) : _isTouchable(isTouchable) {}

  virtual void BuildMesh(UiMesh& mesh, float density) = 0;

  void OnEnable() override;
  void OnResized() override { InvalidateMesh(); }
  Graphic* AsGraphic() final { return this; }

  /// Stores a value on which the mesh depends.
  template <class T>
  void Change(T& field, const T& value) {
    if (field == value) return;
    field = value;
    InvalidateMesh();
  }

 private:
  Color _color;
  bool _isTouchable;
  UiMesh _mesh;
  /// Zero while the mesh is out of date.
  float _meshDensity = 0;
};

}  // namespace Engine
