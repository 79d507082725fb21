/*
 * Ties an element to its object's rectangle, which lists it while it is enabled, and queues it for
 * layout.
 */
#include "Engine/Ui/UiElement.h"

#include "Engine/Ui/Layout/LayoutQueue.h"
#include "Engine/Ui/RectTransform.h"

namespace Engine {

RectTransform& UiElement::GetRect() const {
  if (!_rect) _rect = RectTransform::Of(GetObject());
  return *_rect;
}

void UiElement::OnEnable() { GetRect()._elements.emplace_back(this); }

void UiElement::OnDisable() {
  // Uses `_rect` directly, since GetRect could add a rectangle here.
  if (_rect) std::erase(_rect->_elements, Ref(this));
}

void UiElement::RequestLayout() {
  // While the flag is set, further requests queue nothing.
  if (!std::exchange(_isLayoutRequested, true)) LayoutQueue::I().Add(*this);
}

}  // namespace Engine
