/*
 * Walks an aiming survivor skin until its leg has swung, then changes the animator controller and
 * expects the leg back at rest.
 */
#include "Engine/Support/TestEngine.h"
#include "InGame/Character/Skin/PlayerSkinView.h"

namespace Ravelin::InGame {
namespace {

TEST(PlayerSkinTest, ANewWeaponWhileAimingSwingsTheLegsAfreshFromRest) {
  TestEngine engine;
  const auto skin = Instantiate<PlayerSkinView>(Template::Load("Prefabs/Skin/Survivor"));
  const Ref<SceneObject> leg = skin->GetObject().FindDescendant("LegL");
  skin->StartAim();
  for (int frame = 1; frame <= 20; ++frame) {
    skin->GetTransform().SetPosition({0, 0, 0.1f * static_cast<float>(frame)});
    engine.Step();
  }
  ASSERT_NE(leg->GetTransform().LocalRotation(), Quat());

  // No engine step follows, so the leg must be reset within this call and not on the next frame.
  skin->SetAnimatorOverrideController(nullptr);
  EXPECT_EQ(leg->GetTransform().LocalRotation(), Quat());
}

}  // namespace
}  // namespace Ravelin::InGame
