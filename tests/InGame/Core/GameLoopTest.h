#pragma once

#include <string>

#include "InGame/Character/Enemy/EnemyVM.h"
#include "InGame/Character/Player/PlayerCharacterVM.h"
#include "InGame/Common/BaseCamp/BaseCampVM.h"
#include "InGame/Common/Stage/StageManagerModel.h"
#include "InGame/Common/Stage/StageVM.h"
#include "InGame/Common/Wave/WaveManagerModel.h"
#include "Playtest/GameView.h"
#include "Playtest/Play.h"
#include "Shared/Service/StageProgressService.h"
#include "Support/ServiceTest.h"

namespace Ravelin::InGame {

/// The real in-game scene on a small, bare field of its own, so that the shipped stages and their
/// balance are free to change. The tutorials are done, and nothing is offered or advertised.
///
/// Each stage has two roamers, a nest with two waves of two zombies, and a straggler. The survivor
/// is kept out of their way: they fall only when a test says so.
class GameLoopTest : public ServiceTest {
 protected:
  using Phase = GameLoopStateType;
  using Result = testing::AssertionResult;

  static constexpr int kIntroStage = 1;
  static constexpr int kPlainStage = 2;
  /// The camp moves up to it.
  static constexpr int kCampStage = 3;
  /// The last. Its boss is released by the second zombie of its second wave.
  static constexpr int kBossStage = 4;

  GameLoopTest();

  // Before the game starts.

  /// Rows of "wave,count,begin_time,duration" for the nest of every stage.
  void SetWaves(const std::vector<std::string>& waves);
  void SetZombieSpeed(float speed);
  /// Overrides parts of a stage's template, or of the scene, with YAML as under `extends`.
  void AlterStage(int position, const std::string& yaml);
  void AlterScene(const std::string& yaml);
  /// Makes a new save that stands there.
  void Save(int stage, int wave = 0);

  /// Starts the game on the save; one that is running is killed first.
  Result Launch();
  Result StartAt(int stage, int wave = 0);
  Result StartFightAt(int stage, int wave = 0);

  // Steps of play.

  Result Play(const std::string& script) { return Playtest::Play(*app, script); }
  Result Reaches(Phase phase, double seconds = 20);
  /// Stands in the fight circle until the fight begins.
  Result BeginFight();
  /// Kills all that joins the fight until the phase is reached.
  Result FightUntil(Phase phase);
  /// Stands at the flag until the stage is taken.
  Result RaiseFlag();
  /// Takes the coins of the clear popup.
  Result Collect();
  /// From its intermission to the next one.
  Result WinStage();
  /// These two wait for the game-over popup.
  Result Continue();
  Result Retry();

  static void StandAt(const Component& place);
  static void StandAside();
  static void KillEnemies();
  static void KillPlayer() { Game().Player().GetAttackable()->Kill(); }
  static void KillCamp() { Camp().Kill(); }

  static Playtest::GameView Game() { return Playtest::GameView::Find().value(); }
  static Attackable& Camp() { return *Game().Camp().GetAttackable(); }
  static WaveManagerModel& Waves() { return *Game().Loop().WaveManager; }
  static StageData& StageAt(int position) {
    return *Game().Loop().StageManager->Stages().at(position);
  }
  static StageData& CurrentStage() { return *Game().Loop().StageManager->CurrentStage().Value(); }
  /// How many of the analytics events since the save was made have a name that begins so.
  int CountEvents(std::string_view prefix);

  /// Files that replace the content's.
  Engine::TempFolder overlay;

 private:
  void WriteStage(int position);
  Result AwaitGameOverPopup();
};

}  // namespace Ravelin::InGame
