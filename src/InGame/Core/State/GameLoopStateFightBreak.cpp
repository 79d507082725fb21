/*
 * Moves the wave manager on to the next wave, renews the trial weapons and, after a pause, asks
 * for Fight.
 */
#include "InGame/Core/State/GameLoopStateFightBreak.h"

#include "InGame/Common/Wave/WaveManagerModel.h"
#include "InGame/Core/GameLooperModel.h"

namespace Ravelin::InGame {

REGISTER_COMPONENT(GameLoopStateFightBreak);

void GameLoopStateFightBreak::Describe(Fields& fields) {
  fields("_breakTimeBetweenWave", _breakTimeBetweenWave);
}

void GameLoopStateFightBreak::OnEnter() {
  // Done on entry, because Fight reads the current wave as soon as it starts.
  _prop->WaveManager->SetNextWave();
  RenewTrialWeapons();
  Timer::After(this, _breakTimeBetweenWave, [this] { OnBreakTimeFinished(); });
}

void GameLoopStateFightBreak::OnBreakTimeFinished() const {
  _prop->RequestState(GameLoopStateType::Fight);
}

}  // namespace Ravelin::InGame
