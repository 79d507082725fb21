/*
 * Runs a popup from fade-in to destruction and reports each stage once. Init wires the buttons,
 * Show fades in, and a dismissal goes through Close, which reports and then hides. Two flags keep
 * the report and the fade-out from happening twice.
 */
#include "InGame/UI/Popup/BasePopup.h"

#include <utility>

#include "Engine/Ui/Ui.h"

namespace Rezoz::Popup {

namespace {

/// A template gives its background a button of its own to choose how a press looks.
Ref<Button> ButtonOf(SceneObject& object) {
  const auto button = object.GetComponent<Button>();
  return button ? button : object.AddComponent<Button>();
}

}  // namespace

void BasePopup::Describe(Fields& fields) {
  fields("_closeBtn", _closeBtn);
  fields("_backGround", _backGround);
}

void BasePopup::Init() {
  Bind();
  SetEvent();
}

void BasePopup::SetEvent() {
  const auto dismiss = [this] {
    // A press during a fade is ignored, so the popup cannot be dismissed before it has fully
    // appeared.
    if (!IsPlaying()) OnDismissed();
  };
  OnTap(_closeBtn, dismiss);
  if (_backGround && IsCloseByBackground()) OnTap(ButtonOf(_backGround->GetObject()), dismiss);
}

void BasePopup::OnTap(const Ref<Button>& button, std::function<void()> action) {
  if (!button) return;
  button->OnClick().Where([this] { return !IsClosing(); }).Subscribe(this, std::move(action));
}

void BasePopup::Show() {
  Fade(0, 1).OnComplete([this] {
    // Reset before the signal, so that listeners already see IsPlaying as false.
    _fade = {};
    _onShow.Emit();
  });
}

void BasePopup::Hide() {
  // A second fade-out would start again from full opacity, so repeated calls stop here.
  if (std::exchange(_isHiding, true)) return;
  Fade(1, 0).OnComplete([this] { Destroy(GetObject()); });
}

void BasePopup::ReportClose() {
  if (!std::exchange(_hasReportedClose, true)) _onClose.Emit();
}

void BasePopup::Close() {
  // Reported first, so listeners hear of the close before the fade-out. Hide on its own sends no
  // such report.
  ReportClose();
  Hide();
}

// Resumes when the object is destroyed, not when the fade-out starts.
Task BasePopup::WaitUntilHide() { co_await NextValue(_onHide); }

Tween BasePopup::Fade(float from, float to) {
  _fade.Kill();
  // The real clock lets a popup fade even while game time is paused.
  _fade = UiTween::Fade(GetComponent<CanvasGroup>(), to, FadeTime)
              .From(from)
              .SetEase(Ease::OutSine)
              .SetClock(Clock::Real);
  return _fade;
}

}  // namespace Rezoz::Popup
