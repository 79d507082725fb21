/*
 * Places a rectangle in its parent from an anchor, a pivot, an offset and a size relative to the
 * anchored area, and writes the position to the transform. Setters call BeginChange, which takes
 * in moves made on the transform itself, then alter a field and call Place. If the rectangle comes
 * out different, its placed children are placed again, then the elements on its object, those of
 * the parent rectangle and the subscribers are told. The first placing may come from LocalRect,
 * before the object is enabled.
 */
#include "Engine/Ui/RectTransform.h"

#include "Engine/Ui/UiElement.h"
#include "Engine/Ui/UiState.h"

namespace Engine {

namespace {

constexpr float kSizeTolerance = 1e-3f;

}  // namespace

REGISTER_COMPONENT(RectTransform);

Ref<RectTransform> RectTransform::Of(SceneObject& object) {
  const Ref<RectTransform> rect = object.GetComponent<RectTransform>();
  return rect ? rect : object.AddComponent<RectTransform>();
}

void RectTransform::Describe(Fields& fields) {
  fields("anchor", _anchor);
  fields("pivot", _pivot);
  fields("position", _anchoredPosition);
  fields("size", _sizeDelta);
  fields("margin", _margin);
}

Anchor RectTransform::GetAnchor() const {
  // With no anchor given, a zero size means to fill the parent, and any other to sit at its
  // centre.
  return _anchor.value_or(_sizeDelta == Vec2(0) ? Anchor::Stretch() : Anchor::Center());
}

void RectTransform::SetAnchor(const Anchor& anchor) {
  BeginChange();
  _anchor = anchor;
  Place();
}

Vec2 RectTransform::Pivot() const { return _pivot ? _pivot->fraction : GetAnchor().Middle(); }

Vec2 RectTransform::AnchoredPosition() const {
  // A new parent changes the local position too, but that is no move.
  if (!_placedAt || Parent() != _placedIn) return _anchoredPosition;
  // Adds what the transform was moved by since the last placing: with an offset of 5, placed at 10
  // and now at 25, the answer is 20.
  return _anchoredPosition + (Vec2(GetTransform().LocalPosition()) - *_placedAt);
}

void RectTransform::SetAnchoredPosition(Vec2 position) {
  BeginChange();
  _anchoredPosition = position;
  Place();
}

void RectTransform::SetSizeDelta(Vec2 sizeDelta) {
  BeginChange();
  _sizeDelta = sizeDelta;
  Place();
}

// Where the anchors span 100, a size of 120 is stored as 20, and one of 80 as -20.
void RectTransform::SetSize(Vec2 size) { SetSizeDelta(size - AnchorArea().Size()); }

void RectTransform::FitTo(Fit fit, Vec2 content) {
  const Vec2 size = FittedSize(fit, Size(), content);
  // With Fit::None the size comes back unchanged, so nothing is set.
  if (Distance(size, Size()) > kSizeTolerance) SetSize(size);
}

const Rect& RectTransform::LocalRect() {
  if (!_placedAt) Place();
  return _localRect;
}

Rect RectTransform::BoundsOf(RectTransform& other) {
  // Both rectangles are placed before the matrices are read, since placing can move their
  // transforms.
  if (!_placedAt) Place();
  const Rect& rect = other.LocalRect();
  const Mat4 toLocal = glm::inverse(GetTransform().LocalToWorld());
  return TransformRect(toLocal * other.GetTransform().LocalToWorld(), rect);
}

void RectTransform::Cover(const Rect& area) {
  BeginChange();
  const Rect anchor = AnchorArea();
  // Rounding would otherwise look like a new size, and set off another layout.
  if (Distance(area.Size(), _localRect.Size()) > kSizeTolerance) {
    _sizeDelta = area.Size() - anchor.Size();
  }
  // The distance between the two pivot points: with a pivot of 0.5, an area from 10 to 50 and
  // anchors from 0 to 100, it is 30 - 50 = -20.
  _anchoredPosition =
      glm::mix(area.min, area.max, Pivot()) - glm::mix(anchor.min, anchor.max, Pivot());
  Place();
}

Vec2 RectTransform::ScreenToLocal(Vec2 point) const {
  return GetTransform().InverseTransformPoint({point, 0});
}

std::optional<AnimatedValue> RectTransform::FindAnimatedValue(std::string_view name) {
  if (name == "anchoredPosition") {
    return AnimatedValue{{AnchoredPosition(), 0, 0}, [this](Vec4 to) { SetAnchoredPosition(to); }};
  }
  if (name == "size") {
    return AnimatedValue{{_sizeDelta, 0, 0}, [this](Vec4 to) { SetSizeDelta(to); }};
  }
  return std::nullopt;
}

void RectTransform::OnEnable() {
  // An object that only groups others fills its parent, as if it had a rectangle.
  const Ref<SceneObject> parent = GetObject().Parent();
  if (parent && !Parent() && parent->GetComponentInParent<RectTransform>()) Of(*parent);

  BeginChange();
  Place();
}

void RectTransform::OnParentChanged() { OnEnable(); }

void RectTransform::OnChildrenChanged() {
  for (const Ref<UiElement>& element : _elements) {
    element->OnContentChanged();
  }
}

Ref<RectTransform> RectTransform::Parent() const {
  const Ref<SceneObject> parent = GetObject().Parent();
  return parent ? parent->GetComponent<RectTransform>() : nullptr;
}

Rect RectTransform::AnchorArea() const {
  const Ref<RectTransform> parent = Parent();
  // LocalRect places the parent first if it has not been placed, so a chain of them settles from
  // the top down.
  const Rect room = parent ? parent->LocalRect() : Rect{};
  const Anchor anchor = GetAnchor();
  const Rect area{room.min + room.Size() * anchor.min, room.min + room.Size() * anchor.max};
  // The comparison gives 1 or 0 for each axis, so a margin counts only where the anchors are
  // apart.
  return _margin.Scaled(Vec2(glm::notEqual(anchor.min, anchor.max))).Shrink(area);
}

// Fixes the anchor and pivot now in force, which may be derived from other fields: otherwise
// setting a centred rectangle's size to zero would make it stretch. The offset must be read before
// _placedAt moves on, or a move made on the transform would be lost.
void RectTransform::BeginChange() {
  _pivot = Alignment{Pivot()};
  _anchor = GetAnchor();
  _anchoredPosition = AnchoredPosition();
  if (_placedAt) _placedAt = GetTransform().LocalPosition();
}

void RectTransform::Place() {
  const Rect anchor = AnchorArea();
  const Vec2 pivot = Pivot();
  // Stops at zero when a negative size delta is larger than the anchored area.
  const Vec2 size = glm::max(anchor.Size() + _sizeDelta, 0.f);
  // The pivot is the local origin: 100 wide with a pivot of 0.25 runs from -25 to 75.
  const Rect rect{-pivot * size, (1.f - pivot) * size};

  const Vec3 current = GetTransform().LocalPosition();
  _placedIn = Parent();
  // Without a parent rectangle the transform stays where it is, and the offset is not applied.
  _placedAt =
      _placedIn ? glm::mix(anchor.min, anchor.max, pivot) + _anchoredPosition : Vec2(current);
  if (_placedAt != Vec2(current)) GetTransform().SetLocalPosition({*_placedAt, current.z});

  // The new rectangle is stored before anyone is told, so listeners read the new size. An equal
  // one ends the chain here.
  if (std::exchange(_localRect, rect) != rect) AnnounceResize();
}

void RectTransform::AnnounceResize() {
  for (int i = 0; i < GetObject().ChildCount(); ++i) {
    const Ref<RectTransform> rect = GetObject().Child(i).GetComponent<RectTransform>();
    // A child not yet placed will read the new rectangle at its first placing.
    if (!rect || !rect->_placedAt) continue;
    rect->BeginChange();
    rect->Place();
  }
  for (const Ref<UiElement>& element : _elements) {
    element->OnResized();
  }
  // Lets a layout on the parent measure its children again.
  if (_placedIn) _placedIn->OnChildrenChanged();
  _onResized.Emit();
}

}  // namespace Engine
