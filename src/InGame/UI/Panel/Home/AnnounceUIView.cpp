/*
 * Plays one message at a time by scaling its root up, waiting, and scaling it down. With the
 * default durations a message lasts two seconds.
 */
#include "InGame/UI/Panel/Home/AnnounceUIView.h"

#include "Engine/Tween/Tween.h"
#include "Engine/Ui/Widgets/Text.h"

namespace Ravelin::InGame {

REGISTER_COMPONENT(AnnounceUIView);

void AnnounceUIView::Describe(Fields& fields) {
  fields.Required("_animRoot", _animRoot);
  fields.Required("_text", _text);
  fields("_inDuration", _inDuration);
  fields("_stayDuration", _stayDuration);
  fields("_outDuration", _outDuration);
  fields("_inEase", _inEase);
  fields("_outEase", _outEase);
}

void AnnounceUIView::Announce(const std::string& message) {
  _text->SetText(message);
  // Ends the earlier run before the new one starts, so its closing Hide cannot take the new
  // message away.
  _announcement.Clear();
  _announcement.Run(Play());
}

Task AnnounceUIView::Play() {
  Show();
  co_await Tween::Scale(_animRoot, 1, _inDuration).From(0).SetEase(_inEase);
  co_await Delay(_stayDuration);
  co_await Tween::Scale(_animRoot, 0, _outDuration).SetEase(_outEase);
  Hide();
}

}  // namespace Ravelin::InGame
