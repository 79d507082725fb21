/*
 * Builds one endless sequence in which each sparkle fades and shrinks at once, then returns the
 * same way.
 */
#include "InGame/UI/Popup/Shop/TwinkleView.h"

#include "Engine/Ui/UiTween.h"
#include "Engine/Ui/Widgets/Image.h"

namespace Ravelin::InGame {

REGISTER_COMPONENT(TwinkleView);

void TwinkleView::Describe(Fields& fields) {
  fields("_twinkles", _twinkles);
  fields("_twinkleDur", _twinkleDur);
  fields("_twinkleDelay", _twinkleDelay);
}

void TwinkleView::Play() {
  constexpr float kSmallest = 0.3f;
  _seq = Sequence(this);
  float start = 0;
  for (const Ref<Image>& twinkle : _twinkles) {
    for (const Tween& tween : {UiTween::Fade(Ref<Graphic>(twinkle), 0, _twinkleDur),
                               Tween::Scale(twinkle->GetTransform(), kSmallest, _twinkleDur)}) {
      _seq.Insert(start, tween.SetLoops(Tween::kEndless, LoopType::Yoyo));
    }
    // With the default timing, sparkles start at 0, 0.2 and 0.4 seconds, so the third sets off
    // before the first has finished its 0.6 second fade.
    start += _twinkleDelay;
  }
  _seq.SetClock(Clock::Real).Play();
  _isPlaying = true;
}

}  // namespace Ravelin::InGame
