/*
 * Serves rows and columns with the same code, by indexing vectors with the axis along the line and
 * the one across it.
 */
#include "Engine/Ui/Layout/LinearLayout.h"

#include "Engine/Ui/RectTransform.h"

namespace Engine {

REGISTER_COMPONENT(HorizontalLayout);
REGISTER_COMPONENT(VerticalLayout);

void LinearLayout::Describe(Fields& fields) {
  LayoutGroup::Describe(fields);
  fields("spacing", _spacing);
  fields("stretch", _stretches);
}

void LinearLayout::SetSpacing(float spacing) {
  _spacing = spacing;
  RequestLayout();
}

Vec2 LinearLayout::Measure(const Items& items) const {
  Vec2 total;
  // Starts with the gaps: items 50, 30 and 20 long with a spacing of 10 come to 20 + 100 = 120.
  total[_along] = Gaps(items);
  for (const Vec2& size : SizesOf(items)) {
    total[_along] += size[_along];
    total[_across] = std::max(total[_across], size[_across]);
  }
  return total;
}

void LinearLayout::Arrange(const Items& items) const {
  const std::vector<Vec2> sizes = SizesOf(items);
  const Rect line = Aligned(Measure(items));
  float offset = 0;
  for (size_t i = 0; i < items.size(); ++i) {
    // Aligns each item by itself across the line; the coordinate along it is replaced below.
    Vec2 corner = Aligned(sizes[i]).min;
    // Columns fill downwards: from a top of 100, with offset 40, an item 30 high has its lower
    // edge at 30.
    corner[_along] = _along == 0 ? line.min.x + offset : line.max.y - offset - sizes[i].y;
    items[i]->Cover({corner, corner + sizes[i]});
    offset += sizes[i][_along] + _spacing;
  }
}

std::vector<Vec2> LinearLayout::SizesOf(const Items& items) const {
  const Vec2 room = Room().Size();
  std::vector<Vec2> sizes;
  for (RectTransform* item : items) {
    Vec2& size = sizes.emplace_back(item->Size());
    if (_stretches) size[_across] = room[_across];
  }
  return sizes;
}

float LinearLayout::Gaps(const Items& items) const {
  // An empty list is caught first, since its unsigned size less one would wrap round.
  return items.empty() ? 0 : _spacing * static_cast<float>(items.size() - 1);
}

}  // namespace Engine
