/*
 * Turns the health of all added bosses into one bar length. Every health change recomputes the
 * joint share from the model, and showing or hiding the bar is independent of which bosses are
 * listed.
 */
#include "InGame/UI/Panel/Home/BossHealthUIVM.h"

#include "Engine/Ui/Ui.h"
#include "InGame/Character/Enemy/EnemyVM.h"

namespace Ravelin::InGame {

namespace {

constexpr float kFadeTime = 0.5f;
constexpr float kHideDelay = 1;

}  // namespace

REGISTER_COMPONENT(BossHealthUIVM);

void BossHealthUIVM::Describe(Fields& fields) {
  fields.Required("_healthBar", _healthBar);
  fields.Required("_bossNameText", _bossNameText);
  fields.Required("_canvasGroup", _canvasGroup);
}

void BossHealthUIVM::AddBoss(const Ref<EnemyVM>& boss) {
  if (!boss) return;
  _prop->AddBoss(boss->GetAttackable());
  boss->GetAttackable()->Health().Subscribe(_onHealthChangedListners,
                                            [this] { SetProgress(_prop->GetHealthScale()); });
}

void BossHealthUIVM::ClearAllBosses() {
  // Subscriptions go first, so no health change can redraw the bar from an emptied list.
  _onHealthChangedListners.Clear();
  _prop->ClearAllBossses();
}

void BossHealthUIVM::SetBossName(const std::string& name) const { _bossNameText->SetText(name); }

// The right anchor is the share itself, so 0.25 spans a quarter of the parent's width.
void BossHealthUIVM::SetProgress(float progress) const { _healthBar->SetAnchorMax({progress, 1}); }

void BossHealthUIVM::Show() {
  GetObject().SetActive(true);
  // Stops a pending Hide, whose completion would deactivate the bar again.
  Tween::Kill(_canvasGroup);
  UiTween::Fade(_canvasGroup, 1, kFadeTime).From(0);
}

// The object stays active through the delay and the fade, 1.5 seconds in total.
void BossHealthUIVM::Hide() {
  Tween::Kill(_canvasGroup);
  UiTween::Fade(_canvasGroup, 0, kFadeTime)
      .From(1)
      .SetDelay(kHideDelay)
      .BindTo(this)
      .OnComplete([this] { GetObject().SetActive(false); });
}

}  // namespace Ravelin::InGame
