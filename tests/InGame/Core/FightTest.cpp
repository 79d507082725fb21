/*
 * Plays whole fights in the real game scene and checks how waves, roamers, bosses, pauses and
 * adverts affect one another. A test first alters tables or stage templates, then starts the game
 * at a chosen stage and wave, and drives it with scripts and kills. Results are read from the
 * phase, the time scale, the number of enemies and the count of StageClear analytics events, of
 * which each cleared wave sends one. The boss tests end in a shared check that the boss can be
 * fought and that its fall ends the stage.
 */
#include "Engine/Scene/Scenes.h"
#include "Engine/Ui/Widgets/Text.h"
#include "InGame/Common/Area/BeginFightArea.h"
#include "InGame/Common/Collectible/CollectibleItem.h"
#include "InGame/Common/Spawner/FieldEnemySpawnerVM.h"
#include "InGame/Core/GameLoopTest.h"
#include "InGame/UI/Panel/Home/BossHealthUIVM.h"

namespace Ravelin::InGame {
namespace {

class Fight : public GameLoopTest {
 protected:
  static EnemyVM& Roamer(int index) {
    return *CurrentStage().Stage->FirstFieldEnemySpawner()->Enemies().at(index);
  }
};

TEST_F(Fight, ARoamerThatDiedBeforehandIsNotCountedAndOneThatDiesWaitingStaysDown) {
  ASSERT_TRUE(StartAt(kPlainStage));
  Roamer(0).GetAttackable()->Kill();
  ASSERT_TRUE(BeginFight());
  // The nest's two zombies and the one living roamer make 3. That roamer is already on the field,
  // so it alone counts as spawned.
  EXPECT_EQ(Waves().CurrentWaveData()->EnemyCount, 3);
  EXPECT_EQ(Waves().CurrentWaveData()->EnemySpawnCount, 1);

  const Ref<EnemyVM> waiting = Roamer(1);
  ASSERT_EQ(waiting->GetState(), EnemyStateType::Idle);
  waiting->GetAttackable()->Kill();
  // Waits the whole second for a dead roamer to take up some state again. The reference is tested
  // first because the enemy may be destroyed meanwhile.
  EXPECT_FALSE(
      app->WaitUntil([&] { return waiting && waiting->GetState() != EnemyStateType::None; }, 1));
  EXPECT_TRUE(FightUntil(Phase::FightBreak));
}

TEST_F(Fight, RoamersAtEqualDistancesSetOutAfterTheLeastDelay) {
  // With one roamer left, the nearest and the farthest distance are the same, so there is no
  // spread to scale a delay by. It must still set out, between 0.4 and 0.6 seconds after the fight
  // begins.
  AlterStage(kPlainStage, "children: {Roamers: {children: {Far: remove}}}");
  ASSERT_TRUE(StartFightAt(kPlainStage));
  app->Wait(0.4);
  EXPECT_EQ(Roamer(0).GetState(), EnemyStateType::Idle);
  app->Wait(0.2);
  EXPECT_NE(Roamer(0).GetState(), EnemyStateType::Idle);
}

TEST_F(Fight, EnemiesThatReachTheRoadsEndCountAsDefeatedAndPayNothing) {
  SetZombieSpeed(40);
  ASSERT_TRUE(StartFightAt(kPlainStage));
  // Moves the camp far to the side, so that the fast zombies run off the end of the road instead
  // of striking it.
  Game().Camp().GetTransform().SetPosition({40, 0, 0});
  ASSERT_TRUE(Reaches(Phase::Capture, 40));
  EXPECT_EQ(CountEvents("StageClear"), 2);
  EXPECT_EQ(Waves().WaveDatas()[0].EnemyCount, 0);
  EXPECT_EQ(Waves().WaveDatas()[1].EnemyCount, 0);
  EXPECT_EQ(Camp().HealthRate(), 1);
  EXPECT_FALSE(FindComponent<CollectibleItem>());
}

TEST_F(Fight, LeavingTheSceneDefeatsNobody) {
  ASSERT_TRUE(StartFightAt(kPlainStage));
  // Two roamers and the nest's two zombies. All four are alive when the scene is torn down, and
  // their removal must not count as a cleared wave.
  ASSERT_TRUE(Play("until enemies == 4 3"));
  Scenes::I().Reload();
  ASSERT_TRUE(Reaches(Phase::Intermission, 1));
  EXPECT_EQ(StageProgressService::I().CurrentWave(), 0);
  EXPECT_EQ(CountEvents("StageClear"), 0);
}

TEST_F(Fight, AnIntroAndWavesWithoutEnemiesEndByThemselves) {
  // Neither the nest, the intro nor the field supplies an enemy, so no death can move the game
  // along: each phase has to end by itself.
  SetWaves({"0,0,0,1", "1,0,0,1"});
  AlterStage(0, "children: {Intro: {components: {SurvivorRunCinemaPlayer: {_enemies: []}}}}");
  AlterStage(kIntroStage, R"(
children:
  Roamers: {children: {Near: remove, Far: remove}}
  Stragglers: {children: {Straggler: remove}}
)");
  ASSERT_TRUE(StartAt(kIntroStage));
  ASSERT_EQ(Game().Phase(), Phase::Intro);
  ASSERT_TRUE(Reaches(Phase::Intermission));
  StandAt(*CurrentStage().Stage->GetBeginFightArea());
  EXPECT_TRUE(Reaches(Phase::Capture));
  EXPECT_EQ(CountEvents("StageClear"), 2);
}

TEST_F(Fight, ABoostOfferThatOutlastsItsWaveStartsNoAdverts) {
  // Wave 1 is empty, so it is over while its offer is still open, and the offer is closed in wave
  // 2. Both the offers and the adverts are set for waves 1 and 3 of this stage, which makes wave 3
  // the counterpart where the offer closes in its own wave.
  SetWaves({"0,1,0,1", "1,0,0,1", "2,1,0,1", "3,1,0,1"});
  tables.SetRows("wave_status_upgrade_reward", "1,2,1,1\n2,2,3,1\n");
  tables.SetRows("wave_inter_ad", "1,2,1,0,0,1\n2,2,3,0,0,1\n");
  tables.SetParameter("fullscreen_ad_rate", 1);
  tables.SetParameter("fullscreen_ad_show_game_start_time", 0);
  ASSERT_TRUE(StartAt(kPlainStage, /*wave=*/1));
  StandAt(*CurrentStage().Stage->GetBeginFightArea());
  ASSERT_TRUE(Play("until wave == 2 5\nexpect time_scale < 0.1"));
  StandAside();
  ASSERT_TRUE(Play("wait 3\ntap Close\nuntil time_scale == 1 2"));
  EXPECT_FALSE(app->WaitUntil([this] { return app->Sandbox().adverts.Playing().has_value(); }, 5));

  // The same offer, closed in its own wave, does start them.
  ASSERT_TRUE(FightUntil(Phase::FightBreak));
  ASSERT_TRUE(Reaches(Phase::Fight));
  EXPECT_TRUE(Play("wait 3\ntap Close\nuntil advert == Interstitial 3"));
}

TEST_F(Fight, TheLastKillSlowsTimeButLeavesAPauseAlone) {
  // Starts in the last of the two waves, so its final kill ends the stage's fight.
  ASSERT_TRUE(StartFightAt(kPlainStage, /*wave=*/1));
  ASSERT_TRUE(Play("until enemies == 2 3"));
  KillEnemies();
  // The first round of kills leaves one more enemy to come. It is killed under the pause, and the
  // slow motion of that last kill must neither lift the pause nor let the phase move on before
  // Resume.
  ASSERT_TRUE(Play("tap Pause\nwait 0.5\nexpect enemies == 1"));
  KillEnemies();
  ASSERT_TRUE(Play("wait 2\nexpect time_scale < 0.001\nexpect phase == Fight\ntap Resume"));
  ASSERT_TRUE(Play("until phase == Capture 3\nexpect time_scale == 1"));

  // The same kills without a pause: time does slow down, and is back at full speed once the flag
  // can be taken.
  ASSERT_TRUE(StartFightAt(kPlainStage, /*wave=*/1));
  ASSERT_TRUE(Play("until enemies == 2 3"));
  KillEnemies();
  KillEnemies();
  EXPECT_TRUE(Play("expect time_scale < 1\nuntil phase == Capture 3\nexpect time_scale == 1"));
}

class BossFight : public GameLoopTest {
 protected:
  static EnemyVM& Boss() { return *CurrentStage().Stage->FieldBossEnemySpawner()->Enemies().at(0); }

  /// The boss is loose and can be hurt, its wave waits for it, and its fall ends the fight.
  void ExpectBossToBeFought() {
    // Callers must have started the game afresh in the boss's wave, since the event counts below
    // run from the save: none before the boss falls, and one after.
    ASSERT_TRUE(Play("until texts has \"Big One\" 10\nwait 1\nexpect enemies == 1"));
    EXPECT_TRUE(Play("expect phase == Fight\nexpect time_scale == 1"));
    EXPECT_EQ(CountEvents("StageClear"), 0);
    EXPECT_TRUE(Boss().IsBoss());
    EXPECT_FALSE(Boss().GetAttackable()->HasForceField().Value());
    EXPECT_FALSE(Game().Player().GetAttackable()->HasForceField().Value());
    const Vec3 place = Boss().GetTransform().Position();
    app->Wait(1);
    // An enemy that is shown but still held in place would pass the checks above, so it must also
    // have moved.
    EXPECT_GT(Distance(place, Boss().GetTransform().Position()), 0.5f);
    EXPECT_TRUE(FightUntil(Phase::Capture));
    EXPECT_EQ(CountEvents("StageClear"), 1);
  }
};

TEST_F(BossFight, AWaveThatEmptiesDuringTheReleaseWaitsForTheBoss) {
  ASSERT_TRUE(StartFightAt(kBossStage, /*wave=*/1));
  // The second zombie sets off the release, and half a second later it is under way. Killing both
  // zombies then empties the wave before the boss has joined it.
  ASSERT_TRUE(Play("until enemies == 2 3\nwait 0.5"));
  KillEnemies();
  ExpectBossToBeFought();
}

// Nothing spawns to ask for the boss, so the stage goes on without it rather than wait for good.
TEST_F(BossFight, ABossWaveWithNoEnemiesEndsAndTheStageCanBeTaken) {
  SetWaves({"0,2,0.5,1", "1,0,0,1"});
  ASSERT_TRUE(StartFightAt(kBossStage, /*wave=*/1));
  ASSERT_TRUE(FightUntil(Phase::Capture));
  EXPECT_EQ(CountEvents("StageClear"), 1);
  EXPECT_TRUE(RaiseFlag());
}

TEST_F(BossFight, TheReleasedBossIsUnshieldedAndNamedBeforeTheSurvivorLosesItsShield) {
  ASSERT_TRUE(StartFightAt(kBossStage, /*wave=*/1));
  const Ref<Attackable> survivor = Game().Player().GetAttackable();
  ASSERT_TRUE(app->WaitUntil([&] { return survivor->HasForceField().Value(); }, 5));
  KillEnemies();

  // The bar is still hidden at this point, so the search has to include inactive objects.
  const Ref<BossHealthUIVM> bar = FindComponent<BossHealthUIVM>(Search::All);
  const Ref<Text> name = bar->GetObject().FindChild("Name")->GetComponent<Text>();
  // These start at the values that fail the checks below, so the test cannot pass if the callback
  // never runs.
  bool isBossShielded = true;
  bool isBarShown = false;
  std::string shownName;
  Scope watch;
  // Takes its readings at the very moment the survivor's shield drops. Looking after the wait
  // would show the final state but not which change came first.
  survivor->HasForceField().Where(std::logical_not<>()).First().Subscribe(watch, [&] {
    isBossShielded = Boss().GetAttackable()->HasForceField().Value();
    isBarShown = bar->GetObject().IsActiveSelf();
    shownName = name->GetText();
  });
  ASSERT_TRUE(app->WaitUntil([&] { return !survivor->HasForceField().Value(); }, 10));
  EXPECT_FALSE(isBossShielded);
  EXPECT_TRUE(isBarShown);
  EXPECT_EQ(shownName, "Big One");
  ExpectBossToBeFought();
}

// A popup's pause is its own: the release, which without its cinematic has no pause of its own to
// take back, waits for the popup to close rather than lift it.
TEST_F(BossFight, WithoutItsCinematicAReleaseUnderAPopupWaitsForIt) {
  tables.SetParameter("play_boss_releasing_cinema", false);
  tables.SetRows("wave_status_upgrade_reward", fmt::format("1,{},1,1\n", kBossStage));
  ASSERT_TRUE(StartFightAt(kBossStage, /*wave=*/1));
  ASSERT_TRUE(Play("wait 3\ntap Close\nuntil time_scale == 1 2"));
  KillPlayer();
  // The second zombie calls for the boss while the survivor is already dead, so the release is
  // still owed after the continue. The offer is then open again and holds time still. No enemies
  // after three seconds means the boss has not been let loose beneath it, and only Close lets it
  // come.
  ASSERT_TRUE(Play("until enemies == 2 2"));
  ASSERT_TRUE(Play(R"(
    until texts has "waves that passed" 10
    wait 1
    tap Continue
    until phase == Fight 5
    wait 3
    expect time_scale < 0.001
    expect enemies == 0
    tap Close
  )"));
  ExpectBossToBeFought();
}

TEST_F(BossFight, AReleaseThatFallsIntoAGameOverComesAfterTheContinue) {
  // The release takes a different course with and without its cinematic, so both are played.
  for (const bool hasCinematic : {true, false}) {
    tables.SetParameter("play_boss_releasing_cinema", hasCinematic);
    ASSERT_TRUE(StartFightAt(kBossStage, /*wave=*/1));
    // Killed before the second zombie appears, so the call for the boss arrives during the game
    // over.
    KillPlayer();
    ASSERT_TRUE(Play("until enemies == 2 2"));
    ASSERT_TRUE(Continue());
    ExpectBossToBeFought();
  }
}

TEST_F(BossFight, AGameOverDuringTheReleaseLosesNeitherTheBossNorThePause) {
  for (const auto fall : {&KillPlayer, &KillCamp}) {
    ASSERT_TRUE(StartFightAt(kBossStage, /*wave=*/1));
    ASSERT_TRUE(Play("until enemies == 2 3\nwait 0.5"));
    fall();
    // Time has to stay stopped for three seconds on end: the release that was under way must not
    // start it again beneath the popup.
    ASSERT_TRUE(Play("until time_scale < 0.001 10\nwait 3\nexpect time_scale < 0.001"));
    ASSERT_TRUE(Continue());
    ExpectBossToBeFought();
  }
}

}  // namespace
}  // namespace Ravelin::InGame
