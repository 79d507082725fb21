/*
 * Moves a bar and a soldier icon together through ShowProgress. Initialize registers the steps and
 * the cancel handler, so it must run before PlayProgress; CancelProgress kills the sequence, and
 * the handler then fills the bar.
 */
#include "Shared/Loading/LoadingGauge.h"

#include "Engine/Ui/Ui.h"

namespace Ravelin {

REGISTER_COMPONENT(LoadingGauge);

void LoadingGauge::Describe(Fields& fields) {
  fields.Required("progressBarImage", progressBarImage);
  fields.Required("_soldierIconTransform", _soldierIconTransform);
}

void LoadingGauge::Initialize() {
  ShowProgress(0);
  playProgressSequence.AddTask([this] { return Creep(); });
  playProgressSequence.RegisterOnCancel([this] { OnFinished(); });
  playProgressSequence.SetLink(GetObject());
}

void LoadingGauge::PlayProgress() {
  ShowProgress(0);
  playProgressSequence.Play();
}

Task LoadingGauge::Creep() {
  const auto show = [this](float progress) { ShowProgress(progress); };
  // Nine steps of 0.3 to 0.5 seconds end at 0.9 after 2.7 to 4.5 seconds.
  for (int tenths = 1; tenths <= 9; ++tenths) {
    const float duration = Random::Visual().Range(0.3f, 0.5f);
    co_await Tween::Value(this, progressBarImage->FillAmount(), tenths / 10.f, duration, show)
        .SetEase(Ease::Linear);
  }
}

void LoadingGauge::ShowProgress(float progress) {
  progressBarImage->SetFillAmount(progress);
  const float y = _soldierIconTransform->AnchoredPosition().y;
  // Progress 0 puts the icon at x = -220, 0.5 at 20 and 1 at 260.
  _soldierIconTransform->SetAnchoredPosition({GetSoldierIconPosX(progress), y});
}

}  // namespace Ravelin
