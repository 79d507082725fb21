/*
 * Runs a popup from its first tap to its destruction. Waking gives each answer a default action
 * that hides the popup, and start wires the buttons to the answers. Hide then hands over to a
 * routine that plays the animation, tells the listeners and destroys the object.
 */
#include "Shared/UI/Popup/BasePopup.h"

#include "Engine/Ui/Ui.h"
#include "Shared/UI/Popup/QMPopupManager.h"

namespace QM::Shared {

void BasePopup::Describe(Fields& fields) {
  fields("_title", _title);
  fields("_description", _description);
  fields("_yesBtn", _yesBtn);
  fields("_noBtn", _noBtn);
  fields("_closeBtn", _closeBtn);
  fields("_yesTxt", _yesTxt);
  fields("_noTxt", _noTxt);
  fields("ShowStateName", ShowStateName);
  fields("HideStateName", HideStateName);
}

void BasePopup::OnWake() {
  BaseAnimator::OnWake();
  // This replaces whatever the answers held, so an owner's actions have to be set after waking.
  for (Answer* answer : {&YesEvent, &NoEvent, &CloseEvent, &BgPanelEvent}) {
    answer->Replace({this, [this] { Hide(); }});
  }
}

void BasePopup::OnStart() {
  const auto wire = [this](const Ref<Button>& button, const Answer& answer) {
    // The answer is held by reference, so actions added after the wiring still run at the tap.
    if (button) button->OnClick().First().Subscribe(this, [&answer] { answer(); });
  };
  wire(_yesBtn, YesEvent);
  wire(_noBtn, NoEvent);
  wire(_closeBtn, CloseEvent);
}

void BasePopup::OnDestroy() {
  if (const auto manager = QMPopupManager::Instance()) manager->DecreaseCount();
}

void BasePopup::OnTap(const Ref<Button>& button, float interval, std::function<void()> action) {
  if (button)
    button->OnClick().ThrottleFirst(interval, Clock::Real).Subscribe(this, std::move(action));
}

void BasePopup::Show(Callback<> callback) { Play(ShowStateName, std::move(callback)); }

void BasePopup::Hide(Callback<> callback) {
  // The flag is never reset: a second Hide does nothing, and its callback is dropped.
  if (!std::exchange(_isHiding, true)) StartRoutine(HideRoutine(std::move(callback)));
}

void BasePopup::HideCloseBtn() const {
  if (_closeBtn) _closeBtn->GetObject().SetActive(false);
}

Task BasePopup::HideRoutine(Callback<> callback) {
  co_await PlayRoutine(HideStateName, std::move(callback));
  // Listeners are told before the object is given up for destruction.
  _onHide.Emit();
  Destroy(GetObject());
}

}  // namespace QM::Shared
