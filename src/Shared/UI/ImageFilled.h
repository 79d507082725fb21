#pragma once

#include <span>

#include "Engine/Ui/MeshEffect.h"
#include "Shared/Prelude.h"

namespace Ravelin {

/// Cuts a graphic off at a share of its length, without squeezing its picture.
class ImageFilled final : public MeshEffect {
 public:
  void Describe(Fields& fields) override;
  float FillAmount() const { return _fillAmount; }
  void SetFillAmount(float amount);
  void ModifyMesh(std::vector<UiVertex>& vertices) override;

 private:
  enum class Axis { Horizontal, Vertical };

  /// Where the vertices start and end along the axis, in the direction of filling.
  Vec2 Extent(std::span<const UiVertex> vertices) const;

  float _fillAmount = 1;
  Axis _axis = Axis::Horizontal;
  bool isReverse = false;
};

}  // namespace Ravelin
