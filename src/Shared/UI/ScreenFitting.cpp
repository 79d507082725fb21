/*
 * Fits the interface to the screen in two ways: one component moves anchors to the safe area, the
 * other changes which side a canvas scales by. Both subscribe on waking and work their result out
 * afresh from the current screen at each change.
 */
#include "Shared/UI/ScreenFitting.h"

#include "Engine/Core/Screen.h"
#include "Engine/Ui/Ui.h"

namespace Ravelin {

REGISTER_COMPONENT(SafeAreaBounds);
REGISTER_COMPONENT(WideScreenResize);

void SafeAreaBounds::Describe(Fields& fields) {
  fields("_top", _top);
  fields("_bottom", _bottom);
  fields("_left", _left);
  fields("_right", _right);
}

void SafeAreaBounds::OnWake() {
  Merge(Screen::I().Size.AsUnit(), Screen::I().Insets.AsUnit()).Subscribe(this, [this] {
    Adjust();
  });
}

void SafeAreaBounds::Adjust() const {
  // At least 1 each way, so a screen without a size yet does not divide by zero.
  const Vec2 size = glm::max(Screen::I().Size.Value(), Vec2(1));
  // Anchors are shares of the screen: with a height of 2000 and a safe area from 100 to 1900, they
  // are 0.05 and 0.95. An edge not chosen stays at 0 or 1.
  const Vec2 min = Screen::I().SafeArea().min / size;
  const Vec2 max = Screen::I().SafeArea().max / size;
  RectTransform::Of(GetObject())
      ->SetAnchor(
          {{_left ? min.x : 0, _bottom ? min.y : 0}, {_right ? max.x : 1, _top ? max.y : 1}});
}

void WideScreenResize::Describe(Fields& fields) {
  fields("WideScreenJudgeRate", WideScreenJudgeRate);
}

void WideScreenResize::OnWake() {
  const Ref<Canvas> canvas = GetComponent<Canvas>();
  if (!canvas) return;
  // Judged again whenever the screen turns or resizes, so a screen that stops being wide gives the
  // canvas its own setting back.
  Screen::I().Size.Subscribe(this, [this, canvas, own = canvas->MatchWidthOrHeight()](Vec2 size) {
    if (!canvas) return;
    // With a rate of 1.5, a screen 1000 wide and 1200 high gives 1.2 and counts as wide.
    const bool isWide = WideScreenJudgeRate > Ratio(size.y, size.x);
    canvas->SetMatchWidthOrHeight(isWide ? 1.f : own);
  });
}

}  // namespace Ravelin
