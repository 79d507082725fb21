/*
 * Turns a coin count and the roulette's multiplier into button texts, and passes presses on to the
 * host as signals. Init has to come first, as it stores the count that both reward texts multiply
 * and sets the arrow swinging. The close button and the timer of StartAutoClose emit the same
 * signal, so a host handles both endings in one place.
 */
#include "Shared/Roulette/RoulettePanel.h"

#include "Engine/Ui/Ui.h"
#include "Shared/Roulette/RouletteView.h"

namespace QM::Roulette {

REGISTER_COMPONENT(RoulettePanel);

void RoulettePanel::Describe(Fields& fields) {
  fields.Required("_roulette", _roulette);
  fields.Required("_rewardBtn", _rewardBtn);
  fields.Required("_rewardBtnText", _rewardBtnText);
  fields.Required("_closeBtn", _closeBtn);
  fields.Required("_closeBtnText", _closeBtnText);
}

void RoulettePanel::Init(int coinCount) {
  _coinCount = coinCount;
  _closeBtnText->SetText(fmt::format("${} is enough", coinCount));
  _roulette->Init();
  SetEvent();
}

void RoulettePanel::SetEvent() {
  _closeBtn->OnClick().Subscribe(this, [this] {
    _rewardBtn->SetInteractable(false);
    _onClickCloseBtn.Emit();
  });
  _roulette->OnUpdateBonusRate().Subscribe(this, [this](int multiplier) {
    _rewardBtnText->SetText(fmt::format("+{}", multiplier * _coinCount));
  });
}

int RoulettePanel::StopRoulette() {
  // StopArrow can emit a last bonus update, which writes a text such as "+30", so the final "30"
  // is set after it.
  const int multiplier = _roulette->StopArrow();
  _rewardBtn->SetInteractable(false);
  _rewardBtnText->SetText(std::to_string(multiplier * _coinCount));
  _closeBtnText->SetText("Tap to Next Stage");
  return multiplier;
}

void RoulettePanel::StartAutoClose(float time) {
  Engine::Timer::After(this, time, [this] { _onClickCloseBtn.Emit(); });
}

const Subject<>& RoulettePanel::OnClickRouletteRewardBtn() const { return _rewardBtn->OnClick(); }

}  // namespace QM::Roulette
