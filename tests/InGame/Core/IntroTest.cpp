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
  EXPECT_FALSE(IsCinematicOver());

  ASSERT_TRUE(app->WaitUntil(IsCinematicOver, 10));
  EXPECT_EQ(Game().Phase(), Phase::Intermission);
  EXPECT_EQ(Camp().HealthRate(), 1);
  EXPECT_TRUE(BeginFight());
}

}  // namespace
}  // namespace Ravelin::InGame
