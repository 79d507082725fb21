#include "Shared/UI/ScreenFitting.h"

#include "Engine/Core/Screen.h"
#include "Engine/Ui/Ui.h"
#include "Shared/Utility/Global/GlobalParameter.h"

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
  const Vec2 size = glm::max(Screen::I().Size.Value(), Vec2(1));
  const Vec2 min = Screen::I().SafeArea().min / size;
  const Vec2 max = Screen::I().SafeArea().max / size;
  RectTransform::Of(GetObject())
      ->SetAnchor(
          {{_left ? min.x : 0, _bottom ? min.y : 0}, {_right ? max.x : 1, _top ? max.y : 1}});
}

void WideScreenResize::OnWake() {
  const Ref<Canvas> canvas = GetComponent<Canvas>();
  if (!canvas) return;
  Screen::I().Size.Subscribe(canvas, [canvas](Vec2 size) {
    const float wideScreenJudgeRate = GlobalParameter::ScreenSize.y / GlobalParameter::ScreenSize.x;
    canvas->SetMatchWidthOrHeight(wideScreenJudgeRate > Ratio(size.y, size.x) ? 1 : 0);
  });
}

}  // namespace Ravelin
