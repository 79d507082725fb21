#include "Shared/UI/ImageFilled.h"

#include "Engine/Ui/Graphic.h"

namespace Ravelin {

REGISTER_COMPONENT(ImageFilled);

void ImageFilled::Describe(Fields& fields) {
  fields("_fillAmount", _fillAmount);
  fields("_axis", _axis);
  fields("isReverse", isReverse);
}

void ImageFilled::SetFillAmount(float amount) {
  _fillAmount = Clamp01(amount);
  if (const auto graphic = GetComponent<Graphic>()) graphic->InvalidateMesh();
}

void ImageFilled::ModifyMesh(std::vector<UiVertex>& vertices) {
  if (vertices.empty()) return;
  const int axis = static_cast<int>(_axis);
  const Vec2 whole = Extent(vertices);
  const float cut = Lerp(whole[0], whole[1], _fillAmount);

  for (std::size_t first = 0; first < vertices.size(); first += UiMesh::kQuadVertices) {
    const auto quad = std::span(vertices).subspan(first, UiMesh::kQuadVertices);
    const auto [lowest, highest] =
        std::ranges::minmax_element(quad, {}, [&](const UiVertex& vertex) {
          return isReverse ? -vertex.position[axis] : vertex.position[axis];
        });
    // The picture's ends are read from the corners at the quad's two ends along the axis, not as
    // its smallest and largest texture coordinates: a quad whose picture runs against the axis, as
    // a mirrored one does, would otherwise be squeezed towards the cut. Copies, as the loop below
    // moves the corners.
    const UiVertex start = *lowest;
    const UiVertex end = *highest;
    const float share = InverseLerp(start.position[axis], end.position[axis], cut);
    for (UiVertex& vertex : quad) {
      if (InverseLerp(whole[0], whole[1], vertex.position[axis]) <= _fillAmount) continue;
      vertex.position[axis] = cut;
      vertex.uv[axis] = Lerp(start.uv[axis], end.uv[axis], share);
    }
  }
}

Vec2 ImageFilled::Extent(std::span<const UiVertex> vertices) const {
  const auto along = [&](const UiVertex& vertex) {
    return vertex.position[static_cast<int>(_axis)];
  };
  const auto [low, high] = std::ranges::minmax_element(vertices, {}, along);
  return isReverse ? Vec2{along(*high), along(*low)} : Vec2{along(*low), along(*high)};
}

}  // namespace Ravelin
