/*
 * Fades the overlay without going through PanelManager. PlayHideAnimation deactivates it only once
 * the fade completes, whereas Hide skips the fade.
 */
#include "InGame/UI/Panel/BossReleasingPanelVM.h"

namespace Ravelin::InGame {

namespace {

constexpr float kFadeTime = 0.5f;

}  // namespace

REGISTER_COMPONENT(BossReleasingPanelVM);

void BossReleasingPanelVM::Show() {
  ShowPanel();
  FadeTo(1, kFadeTime).From(0);
}

void BossReleasingPanelVM::PlayHideAnimation() {
  FadeTo(0, kFadeTime).From(1).OnComplete([this] { Hide(); });
}

}  // namespace Ravelin::InGame
