/*
 * Makes two endless tweens in `Init`, one that bobs the model and one that turns it, for `Play`
 * and `Stop` to run and halt. `Init` must therefore come first.
 */
#include "InGame/Common/Collectible/ItemWeaponView.h"

#include "Engine/Render/Outline.h"

namespace Ravelin::InGame {

namespace {

constexpr float kBobHeight = 0.15f;
constexpr float kBobTime = 2;
constexpr float kTurnTime = 5;

}  // namespace

REGISTER_COMPONENT(ItemWeaponView);

void ItemWeaponView::Describe(Fields& fields) { fields("_outline", _outline); }

void ItemWeaponView::Init(Color outlineColor) {
  // Paused from the start, so that nothing moves before `Play`.
  const auto loop = [](const Tween& tween, LoopType type) {
    return tween.SetEase(Ease::Linear).SetLoops(Tween::kEndless, type).KeepAlive().Pause();
  };
  _bob = loop(Tween::LocalMoveY(GetTransform(), kBobHeight, kBobTime), LoopType::Yoyo);
  // Asks for the full turn, since the shortest way to 360 degrees is not to move at all.
  _turn = loop(Tween::LocalRotate(GetTransform(), {0, 360, 0}, kTurnTime, Turn::Full),
               LoopType::Incremental);
  // The outline is optional; the motion above is set up without it.
  if (!_outline) return;
  _outline->SetColor(outlineColor);
  _outline->RefreshRenderers();
}

void ItemWeaponView::Play() const {
  _bob.Restart();
  _turn.Restart();
}

void ItemWeaponView::Stop() const {
  _bob.Pause();
  _turn.Pause();
}

}  // namespace Ravelin::InGame
