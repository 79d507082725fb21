/*
 * Drives the game into a game over from different phases and checks what a continue or a retry
 * leaves behind. A test starts a stage with the fixture's helpers, makes the survivor or the camp
 * fall, answers with `Continue()` or `Retry()`, and then reads phase, wave and health. Several
 * tests let something else finish between the fall and the answer, such as a wave, a break, a
 * circle or the intro. That order matters: the event has to come after the kill, or the ordinary
 * path would be tested instead.
 */
#include "InGame/Common/Area/BeginFightArea.h"
#include "InGame/Common/Capture/CaptureAreaBaseVM.h"
#include "InGame/Common/Cinema/SurvivorRunCinemaPlayer.h"
#include "InGame/Core/GameLoopTest.h"

namespace Ravelin::InGame {
namespace {

using GameOver = GameLoopTest;

TEST_F(GameOver, AContinueRevivesClearsTheFieldAndGoesOnWithTheWave) {
  SetWaves({"0,2,0.5,60", "1,2,0.5,1"});
  ASSERT_TRUE(StartFightAt(kPlainStage));
  // The second fall strikes the same wave that the first continue resumed, so a continue must
  // leave a fight that can be lost and continued again.
  for (const auto fall : {&KillPlayer, &KillCamp}) {
    app->Wait(1);
    fall();
    ASSERT_TRUE(Continue());
    EXPECT_TRUE(Play("expect phase == Fight\nexpect wave == 0\nexpect enemies == 0"));
    EXPECT_EQ(Game().Player().GetAttackable()->HealthRate(), 1);
    EXPECT_EQ(Camp().HealthRate(), 1);
    EXPECT_FALSE(Camp().HasForceField().Value());
    // The count is the same in both rounds: clearing the field takes off the enemies that had
    // spawned, not the one still due.
    EXPECT_EQ(Waves().CurrentWaveData()->EnemyCount, 1) << "the one that is yet to spawn";
  }
  ASSERT_TRUE(FightUntil(Phase::FightBreak));
  EXPECT_EQ(Waves().WaveDatas()[0].EnemySpawnCount, 4) << "the wave did not start over";
}

TEST_F(GameOver, ARetryStartsTheStageOverFromItsFirstWave) {
  // Starting at wave 1 makes the reset visible, since a retry has to bring the wave back to 0.
  ASSERT_TRUE(StartFightAt(kPlainStage, /*wave=*/1));
  app->Wait(1);
  KillCamp();
  ASSERT_TRUE(Retry());
  EXPECT_TRUE(Play(R"(
    expect phase == Intermission
    expect stage == 2
    expect wave == 0
    expect enemies == 0
    expect camp_health == 200
    expect time_scale == 1
  )"));
  EXPECT_TRUE(WinStage());
}

TEST_F(GameOver, AWaveThatEmptiesMeanwhileOrByTheContinueFinishesOnce) {
  // The third wave is there so that both rounds end in a break; after the last wave comes the
  // capture instead.
  SetWaves({"0,2,0.5,1", "1,2,0.5,1", "2,2,0.5,1"});
  ASSERT_TRUE(StartFightAt(kPlainStage));
  for (const int wave : {0, 1}) {
    ASSERT_TRUE(Reaches(Phase::Fight));
    // Unlike after one second in the first test, nothing is left to spawn by now, so an empty
    // field ends the wave.
    app->Wait(2);
    KillPlayer();
    // In round 0 the field empties during the game over, in round 1 the continue itself clears it.
    // Either way the wave may count only once.
    if (wave == 0) KillEnemies();
    ASSERT_TRUE(Continue());
    ASSERT_TRUE(Reaches(Phase::FightBreak, 1));
    EXPECT_EQ(Waves().CurrentWave().Value(), wave + 1);
    EXPECT_EQ(CountEvents("StageClear"), wave + 1);
  }
  EXPECT_TRUE(FightUntil(Phase::Capture));
}

TEST_F(GameOver, AmongTheStragglersItLeadsToTheCaptureHoweverTheyFall) {
  for (const bool fallMeanwhile : {true, false}) {
    ASSERT_TRUE(StartFightAt(kPlainStage, /*wave=*/1));
    app->Wait(2);
    KillEnemies();
    // The fall has to come while a single enemy is left, which then dies either before the
    // continue or through it.
    ASSERT_TRUE(Play("until enemies == 1 1"));
    KillPlayer();
    if (fallMeanwhile) KillEnemies();
    ASSERT_TRUE(Continue());
    ASSERT_TRUE(Reaches(Phase::Capture, 2));
    EXPECT_EQ(CountEvents("StageClear"), 1);
    EXPECT_TRUE(RaiseFlag());
  }
}

TEST_F(GameOver, OutsideAFightAContinueGoesBackToWhatWasInterrupted) {
  ASSERT_TRUE(StartAt(kPlainStage));
  app->Wait(2);
  KillPlayer();
  ASSERT_TRUE(Continue());
  // Checked without any waiting: the continue itself must restore the interrupted phase.
  ASSERT_EQ(Game().Phase(), Phase::Intermission);

  ASSERT_TRUE(BeginFight());
  ASSERT_TRUE(FightUntil(Phase::FightBreak));
  KillPlayer();
  ASSERT_TRUE(Continue());
  ASSERT_EQ(Game().Phase(), Phase::FightBreak);

  ASSERT_TRUE(FightUntil(Phase::Capture));
  // The stage has two waves, so two events mean that neither continue finished a wave a second
  // time.
  EXPECT_EQ(CountEvents("StageClear"), 2);
  KillPlayer();
  ASSERT_TRUE(Continue());
  ASSERT_EQ(Game().Phase(), Phase::Capture);

  ASSERT_TRUE(RaiseFlag());
  ASSERT_TRUE(Collect());
  EXPECT_TRUE(Play("until phase == Intermission 5\nexpect stage == 3"));
}

TEST_F(GameOver, ABreakThatEndsMeanwhileStartsItsWaveOnlyAtTheContinue) {
  SetWaves({"0,2,0.5,1", "1,3,0.5,1", "2,2,0.5,1"});
  ASSERT_TRUE(StartFightAt(kPlainStage));
  ASSERT_TRUE(FightUntil(Phase::FightBreak));
  KillCamp();  // Its collapse outlasts the break.
  // The break would have ended by now, but the next wave must not send anyone while the game is
  // over.
  ASSERT_TRUE(Play("wait 5\nexpect phase == GameOver\nexpect enemies == 0"));
  ASSERT_TRUE(Continue());
  EXPECT_TRUE(Play("expect phase == Fight\nexpect wave == 1\nuntil enemies == 3 3"));
}

TEST_F(GameOver, CirclesThatFillMeanwhileTakeEffectAtTheContinue) {
  ASSERT_TRUE(StartAt(kPlainStage));
  app->Wait(2);
  StandAt(*CurrentStage().Stage->GetBeginFightArea());
  KillCamp();
  ASSERT_TRUE(Continue());
  // Stepping out of the circle shows that the fight began because of the earlier filling and not
  // because the survivor still stood there.
  StandAside();
  ASSERT_TRUE(Play("expect phase == Fight\nuntil enemies == 4 3"));

  ASSERT_TRUE(FightUntil(Phase::Capture));
  StandAt(*CurrentStage().Stage->CaptureArea());
  KillCamp();
  // The stage number already moves on before the game over is answered; the reward is collected
  // only after the continue.
  ASSERT_TRUE(Play("until stage == 3 5"));
  ASSERT_TRUE(Play("until texts has \"waves that passed\" 5\nwait 1\ntap Continue"));
  ASSERT_TRUE(Collect());
  EXPECT_TRUE(Play("until phase == Intermission 5\nexpect time_scale == 1"));
}

TEST_F(GameOver, AnIntroThatIsWonMeanwhileEndsAtTheContinue) {
  ASSERT_TRUE(StartAt(kIntroStage));
  StandAside();
  app->Wait(7);
  ASSERT_EQ(Game().Phase(), Phase::Intro);
  KillCamp();
  // Entries can be null, hence the check before each kill.
  for (const Ref<EnemyVM>& pursuer : FindComponent<SurvivorRunCinemaPlayer>()->Enemies()) {
    if (pursuer) pursuer->GetAttackable()->Kill();
  }
  ASSERT_TRUE(Continue());
  ASSERT_EQ(Game().Phase(), Phase::Intermission);
  ASSERT_TRUE(BeginFight());
  EXPECT_TRUE(Play("until enemies == 4 3"));
}

TEST_F(GameOver, ALevelBoughtDuringTheCollapseDoesNotReviveTheCamp) {
  ASSERT_TRUE(StartFightAt(kPlainStage));
  KillCamp();
  app->Wait(1);
  Game().Loop().BaseCamp->Upgrade();
  EXPECT_TRUE(Camp().IsDied().Value());
  ASSERT_TRUE(Continue());
  // A camp starts with 200 health and the upgrade raises that to 300, so the continue fills it up
  // to the new level's maximum.
  EXPECT_EQ(Camp().Health().Value(), 300);
}

}  // namespace
}  // namespace Ravelin::InGame
