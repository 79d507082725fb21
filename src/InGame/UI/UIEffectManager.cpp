/*
 * Bursts the coins under one root outwards at random, then sends them to the home panel's coin
 * icon. Each coin runs its own coroutine in a shared scope, which is cleared before a new burst
 * starts.
 */
#include "InGame/UI/UIEffectManager.h"

#include "Engine/Ui/Ui.h"
#include "InGame/UI/Panel/Home/HomePanelVM.h"

namespace Ravelin::InGame {

REGISTER_COMPONENT(UIEffectManager);

void UIEffectManager::Describe(Fields& fields) {
  QMSceneSingleton::Describe(fields);
  fields.Required("_coinRoot", _coinRoot);
  fields("_startPosRandomRange", _startPosRandomRange);
  fields("_spreadVal", _spreadVal);
  fields("_dur1", _dur1);
  fields("_interval", _interval);
  fields("_dur2", _dur2);
}

void UIEffectManager::PlayGetCoinAnimation() {
  _flights.Clear();
  _coinRoot->SetActive(true);
  const auto& icon = PanelManager::Instance()->HomePanel()->CoinIconRectTransform();
  for (const Ref<SceneObject>& coin : _coinRoot->Children()) {
    _flights.Run(Fly(RectTransform::Of(*coin), icon->GetTransform().Position()));
  }
}

Task UIEffectManager::Fly(Ref<RectTransform> coin, Vec3 target) {
  // With the default values the reach is 10 * 12 = 120 sideways and 5 * 12 = 60 up or down.
  const Vec2 reach = _startPosRandomRange * _spreadVal;
  const Vec2 spot{Random::Visual().Range(-reach.x, reach.x),
                  Random::Visual().Range(-reach.y, reach.y)};
  coin->SetAnchoredPosition({0, 0});
  co_await UiTween::AnchoredMove(coin, spot, _dur1).SetEase(Ease::OutSine);
  co_await Delay(_interval);
  co_await Tween::Move(coin->GetTransform(), target, _dur2);
  // Equal timings, by default 0.6 + 0.1 + 0.5 = 1.2 seconds, let each coin hide the root for all.
  _coinRoot->SetActive(false);
}

}  // namespace Ravelin::InGame
