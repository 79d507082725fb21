/*
 * Plays from the intro to the start of the next loop while random deaths and pauses interrupt.
 * Each turn of the loop either answers what paused the game or, when it runs, checks the state,
 * risks a mishap and sometimes pushes the stage forward. A random number of steps then passes, so
 * that mishaps fall into different moments of a phase.
 */
#include "Engine/Ui/UiQuery.h"
#include "InGame/Common/Area/BeginFightArea.h"
#include "InGame/Common/Capture/CaptureAreaBaseVM.h"
#include "InGame/Core/GameLoopTest.h"
#include "InGame/Core/TimeManager.h"
#include "InGame/UI/Panel/PanelManager.h"
#include "InGame/UI/Popup/PopupManager.h"

namespace Ravelin::InGame {
namespace {

/// Plays the whole field while deaths and pauses strike at random moments. The parameter is a seed.
class Mishaps : public GameLoopTest, public testing::WithParamInterface<int> {
 protected:
  static bool IsPaused() { return TimeManager::Instance()->IsPaused().Value(); }
  static bool Shows(const std::string& text) {
    return std::ranges::count(VisibleTexts(), text) > 0;
  }
  /// Unlike `Kill`, this respects a force field.
  static void Hit(Attackable& victim) { victim.TakeDamage(1e6f, nullptr, TeamType::None); }

  void RiskMishap() {
    PanelManager& panels = *PanelManager::Instance();
    // A single roll decides, so a call causes at most one mishap, and with most rolls none.
    const int roll = chance.Range(0, 40);
    if (roll == 0) Hit(*Game().Player().GetAttackable());
    if (roll == 1) Hit(Camp());
    if (roll == 2 && panels.IsOnlyOpenHomePanel()) panels.ShowPanel(PanelType::Pause);
  }

  static void Advance() {
    const Phase phase = Game().Phase();
    if (phase == Phase::Intermission) StandAt(*CurrentStage().Stage->GetBeginFightArea());
    if (phase == Phase::Capture) StandAt(*CurrentStage().Stage->CaptureArea());
    if (phase == Phase::Fight) StandAside();
    // In the intro the pursuers are hit rather than killed, so one behind a force field survives
    // until a later call.
    if (phase != Phase::Intro) return KillEnemies();
    for (const Ref<EnemyVM>& enemy : FindComponents<EnemyVM>()) {
      Hit(*enemy->GetAttackable());
    }
  }

  /// Answers whatever has paused the game.
  Result Dismiss() {
    // Answers one popup per call; the loop comes back while the game stays paused. If none of the
    // texts is visible yet, it succeeds and lets time go on.
    if (Shows("Retry")) return Play("wait 1\ntap Continue\nwait 2");
    if (Shows("Collect")) return Play("wait 1\ntap Collect\nwait 0.5");
    if (Shows("Paused")) return Play("wait 0.5\ntap Resume\nwait 0.5");
    return testing::AssertionSuccess();
  }

  Random chance{static_cast<std::uint64_t>(GetParam())};
};

TEST_P(Mishaps, NeverKeepTheFieldFromBeingWon) {
  constexpr double kPatience = 900;
  ASSERT_TRUE(StartAt(kIntroStage));
  // Running out of patience only ends the loop; the check for `loop == 1` below then fails.
  while (StageProgressService::I().LoopCount() == 0 && app->Time() < kPatience) {
    if (IsPaused()) {
      ASSERT_LT(Time::Scale(), 0.01);
      ASSERT_TRUE(Dismiss());
    } else {
      ASSERT_FALSE(PopupManager::Instance()->HasPopup());
      const bool hasLost =
          Camp().IsDied().Value() || Game().Player().GetAttackable()->IsDied().Value();
      // This holds in both directions: a death must have led to the game over, and a continue must
      // have revived whoever fell.
      ASSERT_EQ(hasLost, Game().Phase() == Phase::GameOver);
      RiskMishap();
      if (chance.Range(0, 4) == 0) Advance();
    }
    app->Step(chance.Range(1, 30));
  }
  // A run without a game over would prove nothing, so the seeds must produce at least one.
  EXPECT_TRUE(Play("expect loop == 1\nexpect game_overs > 0"));
  EXPECT_EQ(CountEvents("StageClear"), 2 * kBossStage) << "each wave is finished once";
}

INSTANTIATE_TEST_SUITE_P(Seeds, Mishaps, testing::Values(3, 6));

}  // namespace
}  // namespace Ravelin::InGame
