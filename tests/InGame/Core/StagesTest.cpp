/*
 * Checks how stages are loaded, resumed, captured and left behind, first with the normal content
 * and then with parts of it absent. The tests overlay scene, stage or prefab data before the
 * start, because the launched game is built from it, and then play through the fixture's helpers.
 * Positions count from zero in `StageAt` and `Loaded`, whereas the scripts' `stage` counts from
 * one, so position 1 reads as stage 2. `MissingContent` expects the game to pass over what is
 * absent and remain playable.
 */
#include "Engine/Effects/ParticleSystem.h"
#include "InGame/Common/BaseCamp/BaseCampStopPoint.h"
#include "InGame/Common/Capture/CaptureAreaBaseVM.h"
#include "InGame/Common/Gate/GateGroup.h"
#include "InGame/Common/Gate/ShelterGroup.h"
#include "InGame/Common/Spawner/EnemySpawnerVM.h"
#include "InGame/Core/GameLoopTest.h"

namespace Ravelin::InGame {
namespace {

class Stages : public GameLoopTest {
 protected:
  void SetLoadType(const std::string& type) {
    AlterScene("children: {Ui: {components: {InGameSettingsManager: {_stageLoadType: " + type +
               "}}}}");
  }

  /// The positions that have a scene object, as digits.
  static std::string Loaded() {
    std::string digits;
    // The list also keeps entries whose object is not loaded, so the object is tested before the
    // digit is added. One digit per stage is unambiguous only for ids below ten.
    for (const auto& stage : Game().Loop().StageManager->Stages()) {
      if (stage->Stage) digits += std::to_string(stage->Model->StageId());
    }
    return digits;
  }

  static bool IsCampAt(int position) {
    const Vec3 spot = StageAt(position).Stage->GetBaseCampStopPoint()->GetStopPosition();
    return Distance(Game().Camp().GetTransform().Position(), spot) < 0.01f;
  }

  /// Begins the fight, and lets a zombie walk the joined road all the way to the camp.
  Result EnemiesReachTheCamp() {
    const Result begun = BeginFight();
    // Returns `begun` in two cases: as the failure when the fight did not start, and as the
    // success once the camp has lost health. Only the timeout gets its own message.
    if (!begun || app->WaitUntil([] { return Camp().HealthRate() < 1; }, 10)) return begun;
    return testing::AssertionFailure() << "nothing reached the camp";
  }
};

TEST_F(Stages, AKilledGameResumesAtItsWaveWithTheCampWhereItWas) {
  ASSERT_TRUE(StartAt(kCampStage));
  EXPECT_TRUE(IsCampAt(0));
  ASSERT_TRUE(WinStage());
  EXPECT_TRUE(IsCampAt(kCampStage));
  ASSERT_TRUE(BeginFight());
  ASSERT_TRUE(FightUntil(Phase::FightBreak));

  // Nothing is saved by hand here, so the launch has only what the game stored while it was
  // played.
  ASSERT_TRUE(Launch());
  // The break between the waves is not restored as such: the game waits in the intermission, with
  // the second wave up next.
  ASSERT_TRUE(Play("expect phase == Intermission\nexpect stage == 4\nexpect wave == 1"));
  EXPECT_TRUE(IsCampAt(kCampStage));
  EXPECT_TRUE(StageAt(kPlainStage).Model->IsSheltered().Value());
  EXPECT_TRUE(StageAt(kCampStage).Model->IsCaptured().Value());
  EXPECT_FALSE(StageAt(kBossStage).Model->IsCaptured().Value());
  ASSERT_TRUE(BeginFight());
  EXPECT_EQ(Waves().CurrentWaveData()->EnemyCount, 2) << "the roamers fell in the first wave";

  // With no further field, the boss's flag starts the next loop.
  ASSERT_TRUE(FightUntil(Phase::Capture));
  ASSERT_TRUE(RaiseFlag());
  ASSERT_TRUE(Collect());
  EXPECT_TRUE(Play(R"(
    until phase == Intro 3
    expect loop == 1
    expect stage == 1
    expect wave == 0
    expect time_scale == 1
  )"));
}

TEST_F(Stages, DustRisesBehindTheCampUntilItSetsOff) {
  ASSERT_TRUE(StartAt(kCampStage));
  ASSERT_TRUE(BeginFight());
  ASSERT_TRUE(FightUntil(Phase::Capture));
  ASSERT_TRUE(RaiseFlag());
  ASSERT_TRUE(Reaches(Phase::MoveBaseCamp));
  // The dust belongs to the field before the one just captured, where the camp has been standing.
  const ParticleSystem& dust = *StageAt(kPlainStage).Stage->PlayerShelterGroup()->BuildParticle();
  EXPECT_TRUE(dust.IsPlaying());
  // The camp packs up three seconds into its move of more than eight.
  ASSERT_TRUE(app->WaitUntil([&] { return !dust.IsPlaying(); }, 5));
  EXPECT_EQ(Game().Phase(), Phase::MoveBaseCamp);
}

TEST_F(Stages, ByDefaultOnlyThoseWithinTheirWindowsExist) {
  SetLoadType("Default");
  // The enemies must cover the whole road within the ten seconds that `EnemiesReachTheCamp`
  // allows.
  SetZombieSpeed(30);
  ASSERT_TRUE(StartAt(kPlainStage));
  // At position 1 the objects run from 0 to 3, at position 2 from 1 to 4, and at position 3 from 2
  // to 4, since 4 is the last.
  EXPECT_EQ(Loaded(), "0123");
  ASSERT_TRUE(WinStage());
  EXPECT_EQ(Loaded(), "1234");
  ASSERT_TRUE(WinStage());
  EXPECT_EQ(Loaded(), "234");
  // Counting the components in the scene shows that stages outside their window are really gone
  // and not merely dropped from the manager's list.
  EXPECT_EQ(FindComponents<StageVM>().size(), 3u);
  EXPECT_TRUE(EnemiesReachTheCamp());
}

TEST_F(Stages, LoadedAtOnceTheyIgnoreTheirWindows) {
  SetLoadType("LoadAtOnce");
  SetZombieSpeed(30);
  ASSERT_TRUE(StartAt(kPlainStage));
  EXPECT_EQ(Loaded(), "01234");
  ASSERT_TRUE(WinStage());
  EXPECT_EQ(Loaded(), "01234");
  EXPECT_TRUE(EnemiesReachTheCamp());
}

TEST_F(Stages, ThosePlacedByHandReplaceTheLayout) {
  SetLoadType("Custom");
  SetZombieSpeed(30);
  AlterScene(R"(
children:
  GameLoop:
    children:
      Stages:
        children:
          Start: {template: BuildIn/Prefabs/Stage/Test0}
          First: {template: BuildIn/Prefabs/Stage/Test1}
          Last: {template: BuildIn/Prefabs/Stage/Test2}
)");
  ASSERT_TRUE(StartAt(kPlainStage));
  EXPECT_EQ(Loaded(), "012");
  EXPECT_TRUE(StageAt(kIntroStage).Model->IsCaptured().Value());
  // This has already begun the fight, which is why `FightUntil` can follow directly.
  ASSERT_TRUE(EnemiesReachTheCamp());
  ASSERT_TRUE(FightUntil(Phase::Capture));
  ASSERT_TRUE(RaiseFlag());
  // The flag of position 1 ends the run even though position 2 exists, and no new loop starts as
  // it does with the default layout.
  EXPECT_EQ(Game().Phase(), Phase::AllStageClear);
}

TEST_F(Stages, TakenByTheirNestsTheyFallWithTheLastOne) {
  AlterScene(R"(
children:
  GameLoop:
    children:
      States:
        components:
          GameLoopStateCapture: {_captureAreaType: DestroyAllSpawners}
)");
  AlterStage(kPlainStage, R"(
children:
  Nests:
    children:
      Second:
        template: Prefabs/Field/Nest
        position: [6, 0, 12]
        components:
          EnemySpawnerVM: {_spawnerId: 2}
          Attackable: {_health: 20}
)");
  ASSERT_TRUE(StartFightAt(kPlainStage));
  const auto nests = CurrentStage().Stage->GetObject().GetComponentsInChildren<EnemySpawnerVM>();
  // Returns what `TakeDamage` reports, so the same strike can show the shield first and its
  // absence later.
  const auto strike = [&] {
    return nests[0]->GetAttackable()->TakeDamage(1e6f, nullptr, TeamType::Player);
  };
  EXPECT_FALSE(strike()) << "a nest is shielded while it has waves to send";
  ASSERT_TRUE(FightUntil(Phase::Capture));
  EXPECT_TRUE(strike());
  // One nest has fallen and the stage number stays, so the capture waits for the second.
  ASSERT_TRUE(Play("wait 1\nexpect stage == 2"));

  // Four units away the survivor's own shots finish the nest, which has only 20 health.
  Game().Player().Teleport(nests[1]->GetTransform().Position() - Vec3{0, 0, 4}, {});
  ASSERT_TRUE(Play("until stage == 3 5")) << "the survivor shoots the other";
  ASSERT_TRUE(Collect());
  EXPECT_TRUE(Reaches(Phase::Intermission));
}

TEST_F(Stages, AGateThatWasOpenFromTheStartClosesToItsFullHeight) {
  ASSERT_TRUE(StartAt(kPlainStage));
  const auto height = [](int position) {
    return StageAt(position).Stage->GetGateGroup()->GetTransform().LocalPosition().y;
  };
  app->Wait(1);
  EXPECT_LT(height(kIntroStage), height(kPlainStage));
  StageAt(kIntroStage).Stage->CloseGate();
  // Compared right after the call, so closing has to set the full height at once. The gate of
  // position 1 serves as the measure.
  EXPECT_EQ(height(kIntroStage), height(kPlainStage));
}

TEST_F(Stages, ACapturedFlagStaysUp) {
  ASSERT_TRUE(StartFightAt(kPlainStage, /*wave=*/1));
  ASSERT_TRUE(FightUntil(Phase::Capture));
  ASSERT_TRUE(RaiseFlag());
  ASSERT_TRUE(Collect());
  const Ref<CaptureAreaBaseVM> pole = StageAt(kPlainStage).Stage->CaptureArea();
  const Transform& flag = pole->GetObject().FindDescendant("Flag")->GetTransform();
  const float top = flag.LocalPosition().y;
  StandAside();
  app->Wait(0.2);
  StandAt(*pole);
  // Running into the timeout is the success here: the flag must not move for three seconds after
  // the survivor returns to the circle.
  EXPECT_FALSE(app->WaitUntil([&] { return flag.LocalPosition().y != top; }, 3));
}

using MissingContent = GameLoopTest;

TEST_F(MissingContent, ASavedFieldWithoutRowsIsPlayedAsTheFirst) {
  Save(kPlainStage);
  // Overwrites the field after `Save` and before `Launch`, so that the launch meets a field number
  // without rows.
  StageProgressService::I().SetField(7);
  ASSERT_TRUE(Launch());
  EXPECT_TRUE(WinStage());
}

TEST_F(MissingContent, AStageWithoutAnObjectIsPassed) {
  overlay.Write("BuildIn/Prefabs/Stage/Test2.yaml", "components: {}");
  ASSERT_TRUE(StartAt(kPlainStage));
  // No fight comes between the start and the reward: the stage without an object goes straight to
  // being collected.
  ASSERT_TRUE(Collect());
  ASSERT_TRUE(Play("until phase == Intermission 3\nexpect stage == 3"));
  EXPECT_TRUE(WinStage());
}

TEST_F(MissingContent, CinematicsAreSkippedAndTheHudStaysWithinReach) {
  AlterStage(0, "children: {Intro: remove}");
  AlterStage(kBossStage, "components: {StageVM: {_bossAppearCinema: ~, _bossReleaseCinema: ~}}");
  // Tapping Pause works only with the HUD on screen, and the final scale of 1 shows that resuming
  // lifted the pause.
  const std::string useHud =
      "wait 1\ntap Pause\nuntil texts has Paused 1\nwait 0.5\ntap Resume\nuntil time_scale == 1 1";
  ASSERT_TRUE(StartAt(kIntroStage));
  EXPECT_EQ(Game().Phase(), Phase::Intermission);
  EXPECT_TRUE(Play(useHud));

  ASSERT_TRUE(StartAt(kCampStage, /*wave=*/1));
  ASSERT_TRUE(WinStage());
  ASSERT_TRUE(BeginFight());
  ASSERT_TRUE(FightUntil(Phase::FightBreak));
  ASSERT_TRUE(Play("until texts has \"Big One\" 5"));
  EXPECT_TRUE(Play(useHud));
}

TEST_F(MissingContent, AClearPopupCountsAsClosedAndAGameOverPopupAsARetry) {
  for (const std::string popup : {"StageClearPopUp", "GameOverPopUp"}) {
    overlay.Write("BuildIn/Prefabs/Popup/Rezoz/" + popup + ".yaml", "components: {}");
  }
  ASSERT_TRUE(StartFightAt(kPlainStage, /*wave=*/1));
  ASSERT_TRUE(FightUntil(Phase::Capture));
  ASSERT_TRUE(RaiseFlag());
  // `Collect()` is left out on purpose, since without a working popup nobody could tap it.
  ASSERT_TRUE(Play("until phase == Intermission 5\nexpect stage == 3"));

  ASSERT_TRUE(BeginFight());
  // Falling after the first wave makes the retry visible: wave 0 comes back without a tap, and the
  // stage stays. Pausing afterwards shows that the HUD still answers.
  ASSERT_TRUE(FightUntil(Phase::FightBreak));
  KillPlayer();
  EXPECT_TRUE(Play(R"(
    until phase == Intermission 5
    expect stage == 3
    expect wave == 0
    wait 1
    tap Pause
    until texts has Paused 1
  )"));
}

}  // namespace
}  // namespace Ravelin::InGame
