/*
 * Checks that the health bar's animations leave nothing behind when they are interrupted or
 * started from an odd place.
 */
#include "Engine/Support/TestEngine.h"
#include "Engine/Ui/CanvasGroup.h"
#include "InGame/Common/HealthBar/HealthBar.h"

namespace Ravelin::InGame {
namespace {

TEST(HealthBarTest, ComesBackWholeDuringAndAfterAFadeOut) {
  TestEngine engine;
  const auto bar = Instantiate<HealthBar>(Template::Load("Prefabs/Field/HealthBar"));
  bar->SetProgress(0.5f);
  const auto group = bar->GetObject().GetComponentInChildren<CanvasGroup>();
  engine.Step();

  // At 0.2 s the fade is still running, and at 1 s it is over. Showing the bar must stop the first
  // and undo the second; the wait afterwards would reveal a fade that went on.
  for (const double secondsOfFade : {0.2, 1.0}) {
    bar->Hide(/*doFade=*/true);
    engine.Advance(secondsOfFade);
    ASSERT_LT(group->Alpha(), 1);
    bar->Show(/*doFade=*/false);
    engine.Advance(1);
    EXPECT_TRUE(bar->GetObject().IsActiveSelf()) << secondsOfFade;
    EXPECT_EQ(group->Alpha(), 1) << secondsOfFade;
  }
}

TEST(HealthBarTest, ShakesAboutItsRestAndEndsThereWhereverItWas) {
  TestEngine engine;
  const auto bar = Instantiate<HealthBar>(Template::Load("Prefabs/Field/HealthBar"));
  Transform& track = bar->GetObject().FindDescendant("Track")->GetTransform();
  bar->SetProgress(0.9f);
  // A shake that took the present place for its rest would end at x = 4.
  track.SetLocalPosition({4, 0, 0});
  bar->SetProgress(0.5f);
  engine.Advance(1);
  EXPECT_EQ(track.LocalPosition(), Vec3());
}

}  // namespace
}  // namespace Ravelin::InGame
