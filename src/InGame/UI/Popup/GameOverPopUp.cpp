/*
 * Sets up the popup for a lost stage. The constructor gives the shared result popup its sound,
 * video type and button timing, and Init draws the world map for the lost stage.
 */
#include "InGame/UI/Popup/GameOverPopUp.h"

#include <fmt/format.h>

#include "Engine/Ui/Widgets/Text.h"

namespace Rezoz::Popup {

REGISTER_COMPONENT(GameOverPopUp);

GameOverPopUp::GameOverPopUp()
    : ResultPopUp({.sound = "gameover",
                   .videoType = RewardVideoAdType::ContinueGame,
                   .buttonFadeTime = 0.5f,
                   .closeButtonDelay = 1}) {}

void GameOverPopUp::Describe(Fields& fields) {
  ResultPopUp::Describe(fields);
  fields.Required("_waveText", _waveText);
}

void GameOverPopUp::Init(const GameOverPopUpData& data) {
  ResultPopUp::Init();
  ShowWorldMap(data.StageId, /*shouldAppealCurrentStage=*/false, /*isAllStageClear=*/false);
}

void GameOverPopUp::SetWaveText(int wave, int maxWave) const {
  // Wave 3 of 10 reads "waves that passed 3/10".
  _waveText->SetText(fmt::format("waves that passed {0}/{1}", wave, maxWave));
}

}  // namespace Rezoz::Popup
