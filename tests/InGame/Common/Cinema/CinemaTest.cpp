#include <functional>

#include "InGame/Common/Cinema/BossAppearCinemaPlayerBase.h"
#include "InGame/Common/Cinema/BossReleasingCinemaPlayer.h"
#include "Support/ArenaTest.h"

namespace Ravelin::InGame {
namespace {

class Cinematics : public ArenaTest {
 protected:
  void SetUp() override { Start(); }

  /// Marks the moment at which the cinematic is over.
  static Task Then(Task cinematic, std::function<void()> onOver) {
    co_await cinematic;
    onOver();
  }
};

// Here no audio manager lives, as in a scene started on its own: the shots go on in silence.
TEST_F(Cinematics, TheBossShotsRunTheirCourseWithNothingToPlayTheirSounds) {
  const Ref<SceneObject> shots = Spawn("extends: Prefabs/Field/BossShots");
  const auto appear = shots->GetComponentInChildren<BossAppearCinemaPlayerBase>();
  const auto release = shots->GetComponentInChildren<BossReleasingCinemaPlayer>();
  bool hasAppeared = false;
  bool isReleased = false;
  bool mayMove = false;
  release->OnStartMovingEvent().Subscribe(scope, [&] { mayMove = true; });
  scope.Run(Then(appear->Play(), [&] { hasAppeared = true; }));
  scope.Run(Then(release->Play(), [&] { isReleased = true; }));

  app->Wait(3.4);
  EXPECT_FALSE(mayMove);
  app->Wait(0.2);
  EXPECT_TRUE(mayMove);
  app->Wait(0.8);
  EXPECT_FALSE(isReleased);
  app->Wait(0.2);
  EXPECT_TRUE(isReleased);
  EXPECT_FALSE(hasAppeared);
  app->Wait(1);
  EXPECT_TRUE(hasAppeared);
}

}  // namespace
}  // namespace Ravelin::InGame
