/*
 * Fades a panel in and out and switches its object off once it is hidden. Show and Hide both kill
 * the fade under way first, so the latest call wins.
 */
#include "InGame/Common/Area/AreaPopUp.h"

#include "Engine/Render/Camera.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/CanvasGroup.h"
#include "Engine/Ui/UiTween.h"

namespace Ravelin::InGame {

namespace {

constexpr float kFadeTime = 0.25f;

}  // namespace

void AreaPopUp::Describe(Fields& fields) {
  fields.Required("_canvasGroup", _canvasGroup);
  fields.Required("_canvas", _canvas);
}

void AreaPopUp::InitPanel() {
  _canvas->SetWorldCamera(Camera::Main());
  Hide(/*isInstant=*/true);
}

void AreaPopUp::Show() {
  Tween::Kill(_canvasGroup);  // A fade out still under way would switch the panel off again.
  GetObject().SetActive(true);
  UiTween::Fade(_canvasGroup, 1, kFadeTime).From(0);
}

void AreaPopUp::Hide(bool isInstant) {
  Tween::Kill(_canvasGroup);
  const auto switchOff = [this] {
    // The instant path has no fade to bring the alpha down, so it is set here for both.
    _canvasGroup->SetAlpha(0);
    GetObject().SetActive(false);
  };
  if (isInstant) return switchOff();
  UiTween::Fade(_canvasGroup, 0, kFadeTime).BindTo(this).OnComplete(switchOff);
}

}  // namespace Ravelin::InGame
