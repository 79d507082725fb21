/*
 * Runs the roulette panel with ten coins: the first press of the reward button stops the arrow and
 * starts a two-second countdown to the close signal.
 */
#include "Shared/Roulette/DemoScene.h"

#include "Engine/Input/Input.h"
#include "Engine/Scene/Scenes.h"
#include "Shared/Roulette/RoulettePanel.h"

namespace QM::Roulette {

namespace {

constexpr int kCoinCount = 10;
constexpr float kAutoCloseSeconds = 2;

}  // namespace

REGISTER_COMPONENT(DemoScene);

void DemoScene::Describe(Fields& fields) { fields.Required("_roulettePanel", _roulettePanel); }

void DemoScene::OnStart() {
  _roulettePanel->Init(kCoinCount);
  _roulettePanel->OnClickRouletteRewardBtn().Subscribe(this, [this] { ReciveRouletteReward(); });
  _roulettePanel->OnClickCloseBtn().Subscribe(this, [this] { Close(); });
  EveryFrame([] {
    if (Input::I().WasKeyPressed("R")) Scenes::I().Reload();
  });
}

void DemoScene::ReciveRouletteReward() {
  // Close() raises this same flag, so a reward press after closing is ignored, as is a second
  // press, which would start another countdown.
  if (_isReciveReward) return;
  _roulettePanel->StopRoulette();
  _isReciveReward = true;
  _roulettePanel->StartAutoClose(kAutoCloseSeconds);
}

}  // namespace QM::Roulette
