/*
 * Draws four plain strips round a hole, plus a rim within it to shape the corners, and refuses
 * touches inside the hole.
 */
#include "Engine/Ui/Widgets/CutOutMask.h"

#include "Engine/Ui/Drawing/ImageShapes.h"
#include "Engine/Ui/Drawing/UiAtlas.h"
#include "Engine/Ui/Layout/LayoutQueue.h"
#include "Engine/Ui/RectTransform.h"

namespace Engine {

REGISTER_COMPONENT(CutOutMask);

void CutOutMask::Describe(Fields& fields) {
  Graphic::Describe(fields);
  fields("rim", _rim);
  fields("padding", _padding);
  fields("target", _target);
}

void CutOutMask::FitTo(RectTransform& target) {
  // Layout still waiting is carried out first, or the hole could be cut where the target used to
  // be.
  LayoutQueue::I().Flush();
  Change(_hole, GetRect().BoundsOf(target));
}

void CutOutMask::Follow(Ref<RectTransform> target) {
  _target = target;
  if (target) FitTo(*target);
}

bool CutOutMask::TakesTouchAt(Vec2 localPoint) const {
  return Graphic::TakesTouchAt(localPoint) && !_hole.Contains(localPoint);
}

void CutOutMask::OnWake() {
  Every(Phase::Settle, this, [this] {
    if (_target) FitTo(*_target);
  });
}

void CutOutMask::BuildMesh(UiMesh& mesh, float density) {
  UiAtlas& atlas = UiAtlas::I();
  // Without the test, a padding of 12 a side would open a gap of 24 by 24 in a mask that has no
  // hole.
  const Rect hole = _hole.IsEmpty() ? Rect{} : Rect{_hole.min - _padding, _hole.max + _padding};
  if (_rim && !hole.IsEmpty()) {
    const Edges& border = _rim->Border();
    ImageShapes::AddSliced(mesh, hole, atlas.Find(*_rim, density),
                           border.Scaled(Vec2(std::min(border.RoomIn(hole.Size()), 1.f))),
                           border.Scaled(1.f / _rim->Size()));
  }

  const Rect& all = GetRect().LocalRect();
  mesh.texture = atlas.Page();
  // For a hole from 40,30 to 60,50 in a rectangle of 100 by 100, these cover y 0 to 30 and 50 to
  // 100 at full width, then x 0 to 40 and 60 to 100 beside the hole.
  mesh.AddRect({all.min, {all.max.x, hole.min.y}}, atlas.White());
  mesh.AddRect({{all.min.x, hole.max.y}, all.max}, atlas.White());
  mesh.AddRect({{all.min.x, hole.min.y}, {hole.min.x, hole.max.y}}, atlas.White());
  mesh.AddRect({{hole.max.x, hole.min.y}, {all.max.x, hole.max.y}}, atlas.White());
}

}  // namespace Engine
