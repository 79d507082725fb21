/*
 * Plays the intro stage and checks when its phase ends and when its cinematic ends, which are two
 * separate moments. The pursuers come from the cinematic player, and the returning HUD serves as
 * the sign that the cinematic is over. One test kills the pursuers early, the other samples the
 * running cinematic in small steps and records when the gate is attacked and when the HUD returns.
 */
#include "InGame/Common/Cinema/SurvivorRunCinemaPlayer.h"
#include "InGame/Core/GameLoopTest.h"
#include "InGame/UI/Panel/Home/HomePanelVM.h"
#include "InGame/UI/Panel/PanelManager.h"

namespace Ravelin::InGame {
namespace {

class Intro : public GameLoopTest {
 protected:
  static const std::vector<Ref<EnemyVM>>& Pursuers() {
    return FindComponent<SurvivorRunCinemaPlayer>()->Enemies();
  }
  /// The HUD comes back when the cinematic is over.
  static bool IsCinematicOver() {
    return PanelManager::Instance()->HomePanel()->GetObject().IsActiveSelf();
  }
};

TEST_F(Intro, PursuersThatFallDuringTheCinematicEndTheIntroAtOnce) {
  ASSERT_TRUE(StartAt(kIntroStage));
  app->Wait(1);
  ASSERT_EQ(Game().Phase(), Phase::Intro);
  for (const Ref<EnemyVM>& pursuer : Pursuers()) {
    if (pursuer) pursuer->GetAttackable()->Kill();
  }
  ASSERT_TRUE(Reaches(Phase::Intermission, 0.5));
  // The phase has already moved on while the cinematic still plays, so code that waits for one
  // cannot rely on the other.
  EXPECT_FALSE(IsCinematicOver());

  ASSERT_TRUE(app->WaitUntil(IsCinematicOver, 10));
  EXPECT_EQ(Game().Phase(), Phase::Intermission);
  EXPECT_EQ(Camp().HealthRate(), 1);
  EXPECT_TRUE(BeginFight());
}

// The door shuts at its own moment from the start, and the cinematic is over only when both its
// shots and the door are done.
TEST_F(Intro, LastsUntilItsShotsAreOverAndItsDoorHasShut) {
  struct Case {
    float gateCloseDelay;
    double length;
  };
  // The three shot settings add up to 1 + 1 + 1 = 3 seconds. A door at 0.5 leaves the length at 3,
  // while a door at 4 stretches it to 4.
  for (const auto [gateCloseDelay, length] : {Case{0.5f, 3}, Case{4, 4}}) {
    SCOPED_TRACE(gateCloseDelay);
    AlterStage(0, fmt::format(R"(
children:
  Intro:
    components:
      SurvivorRunCinemaPlayer:
        _runCamToShelterCamTransitionDuration: 1
        _shelterCamToPlayerCamTransitionDuration: 1
        _cinemaEndDelay: 1
        _gateCloseDelay: {}
)",
                              gateCloseDelay));
    ASSERT_TRUE(StartAt(kIntroStage));
    const Ref<EnemyVM> pursuer = Pursuers().front();
    constexpr double kStep = 0.05;
    double shutAt = -1;
    double overAt = -1;
    for (double time = kStep; time < 6 && overAt < 0; time += kStep) {
      app->Wait(kStep);
      // A pursuer that starts to attack the gate marks the moment the door has shut; only the
      // first such step is kept.
      if (shutAt < 0 && pursuer->GetState() == EnemyStateType::AttackGate) shutAt = time;
      if (IsCinematicOver()) overAt = time;
    }
    // The tolerance spans three sampling steps of 0.05. A moment that never came stays at -1 and
    // fails here.
    EXPECT_NEAR(shutAt, gateCloseDelay, 0.15);
    EXPECT_NEAR(overAt, length, 0.15);
    EXPECT_FALSE(pursuer->GetAttackable()->HasForceField().Value());
  }
}

}  // namespace
}  // namespace Ravelin::InGame
