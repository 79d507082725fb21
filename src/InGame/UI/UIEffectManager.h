#pragma once

#include "Shared/Utility/QMSceneSingleton.h"

namespace Engine {
class RectTransform;
}  // namespace Engine

namespace Ravelin::InGame {

/// Effects that play over all the screens.
class UIEffectManager final : public QMSceneSingleton<UIEffectManager> {
 public:
  void Describe(Fields& fields) override;
  /// A handful of coins bursts out and flies into the HUD's wallet.
  void PlayGetCoinAnimation();

 private:
  Task Fly(Ref<RectTransform> coin, Vec3 target);

  Ref<SceneObject> _coinRoot;
  Vec2 _startPosRandomRange{10, 5};
  float _spreadVal = 12;
  /// Spreading, hanging and flying home.
  float _dur1 = 0.6f;
  float _interval = 0.1f;
  float _dur2 = 0.5f;
  Scope _flights;
};

}  // namespace Ravelin::InGame
