/*
 * Lays out a container's children: those that take part are measured by the subclass, the
 * container is fitted to them with its padding, and the subclass then arranges them.
 */
#include "Engine/Ui/Layout/LayoutGroup.h"

#include "Engine/Ui/RectTransform.h"

namespace Engine {

REGISTER_COMPONENT(LayoutItem);

void LayoutGroup::Describe(Fields& fields) {
  fields("padding", _padding);
  fields("align", _alignment);
  fields("fit", _fit);
}

Rect LayoutGroup::Room() const { return _padding.Shrink(GetRect().LocalRect()); }

Rect LayoutGroup::Aligned(Vec2 size) const {
  const Rect room = Room();
  // Items larger than the room stick out by the same fraction: centred, 120 in a room of 100 start
  // at -10.
  const Vec2 corner = room.min + (room.Size() - size) * _alignment.fraction;
  return {corner, corner + size};
}

void LayoutGroup::OnEnable() {
  UiElement::OnEnable();
  RequestLayout();
}

void LayoutGroup::UpdateLayout() {
  if (!IsEnabled()) return;

  Items items;
  for (const Ref<SceneObject>& child : GetObject().Children()) {
    const Ref<RectTransform> rect = child->GetComponent<RectTransform>();
    const Ref<LayoutItem> item = child->GetComponent<LayoutItem>();
    if (rect && child->IsActiveSelf() && !(item && item->IsIgnored())) items.push_back(rect.Get());
  }
  // Fitting comes first, because arranging reads the room from the rectangle that this may resize.
  GetRect().FitTo(_fit, Measure(items) + _padding.Total());
  Arrange(items);
}

void LayoutItem::Describe(Fields& fields) { fields("ignore", _isIgnored); }

}  // namespace Engine
