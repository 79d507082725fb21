/*
 * Puts a HUD pointer under a canvas with a camera and checks where it sits, when it shows and
 * whose health its ring draws. SetUp writes the template before it asks LocatorManager for the
 * pointer, which is built from it. The tests then move targets or change health, and read the
 * anchor, the alpha and the fill amount back.
 */
#include "Engine/Support/TestEngine.h"
#include "Engine/Ui/CanvasGroup.h"
#include "Engine/Ui/RectTransform.h"
#include "Engine/Ui/Widgets/Image.h"
#include "InGame/UI/Locator/Locator.h"
#include "InGame/UI/Locator/LocatorManager.h"

namespace Ravelin::InGame {
namespace {

/// A pointer whose template was saved off centre and enlarged, on a HUD with a camera.
class LocatorScene : public testing::Test {
 protected:
  void SetUp() override {
    // The references are all ".", so one object serves as arrow, health ring and fading group, and
    // the tests can read everything from the locator's own components.
    engine.Write("BuildIn/Prefabs/UI/Locator/Enemy.yaml", R"(
position: [40, -30, 5]
scale: 2
components:
  RectTransform:
  CanvasGroup:
  Image:
  Locator: {_healthIndicator: ., _canvasGroup: ., _arrow: .}
)");
    engine.Spawn(R"(
children:
  Camera: {components: {Camera: }}
  Canvas: {components: {Canvas: , LocatorManager: {_locatorRoot: .}}}
)");
    locator = LocatorManager::Instance()->CreateLocator(LocatorType::Enemy);
  }

  /// A target off screen, with its health on an object of its own.
  std::pair<Ref<Transform>, Ref<Attackable>> SpawnTarget() {
    const Ref<SceneObject> target = engine.Spawn("position: [50, 0, 10]");
    const Ref<SceneObject> health =
        engine.Spawn("components: {Attackable: {_health: 10, _maxHealth: 10}}");
    return {target->GetTransform(), health->GetComponent<Attackable>()};
  }

  float Ring() const { return locator->GetComponent<Image>()->FillAmount(); }

  TestEngine engine;
  Ref<Locator> locator;
};

TEST_F(LocatorScene, KeepsToTheEdgeOnTheTargetsSideAlsoBehindTheCamera) {
  Transform& target = engine.Spawn("active: true")->GetTransform();
  locator->SetTarget(target, nullptr);

  struct Case {
    Vec3 target;
    Vec2 anchor;
    float alpha;
  };
  // Anchors run from 0 to 1 across the parent and the edge lies 0.075 inside it, so the right side
  // is 1 - 0.075 = 0.925. The second target is straight ahead and needs no pointer, hence alpha 0.
  // The last two are behind the camera, where a plain projection would mirror them to the opposite
  // side.
  const Case cases[] = {{{50, 0, 10}, {0.925f, 0.5f}, 1},
                        {{0, 0, 10}, {0.5f, 0.5f}, 0},
                        {{50, 0, -10}, {0.925f, 0.5f}, 1},
                        {{0, -1, -10}, {0.5f, 0.075f}, 1}};
  for (const Case& test : cases) {
    SCOPED_TRACE(&test - cases);
    target.SetPosition(test.target);
    // Gives the position and the fade time to settle, since each case starts from where the last
    // one ended.
    engine.Advance(2);
    EXPECT_LT(glm::distance(locator->GetComponent<RectTransform>()->AnchorMin(), test.anchor),
              1e-3);
    EXPECT_NEAR(locator->GetComponent<CanvasGroup>()->Alpha(), test.alpha, 0.05);
  }
}

TEST_F(LocatorScene, StartsInTheMiddleOfItsParentAtItsOwnSize) {
  ASSERT_TRUE(locator);
  // The template's offset of [40, -30, 5] and scale of 2 must not survive creation.
  EXPECT_EQ(locator->GetTransform().LocalPosition(), Vec3());
  EXPECT_EQ(locator->GetTransform().LocalScale(), Vec3(1));
}

TEST_F(LocatorScene, ShowsTheHealthOfTheCurrentTargetOnlyWhileItLives) {
  const auto [first, health] = SpawnTarget();
  locator->SetTarget(first, health);
  health->SetHealth(5);
  EXPECT_FLOAT_EQ(Ring(), 0.5f);

  // A new target ends the old one's health, even when the same health comes with it.
  const auto [second, unused] = SpawnTarget();
  locator->SetTarget(second, health);
  // 2 of 10 would draw 0.2, so a ring still at 0.5 means that it no longer follows this health.
  health->SetHealth(2);
  EXPECT_FLOAT_EQ(Ring(), 0.5f);

  const auto [third, otherHealth] = SpawnTarget();
  locator->SetTarget(third, otherHealth);
  otherHealth->SetHealth(4);
  EXPECT_FLOAT_EQ(Ring(), 0.4f);
  // Only the target goes. Its health sits on another object and can still change, but 8 of 10 must
  // not turn the ring to 0.8.
  Destroy(third->GetObject());
  engine.Step();
  otherHealth->SetHealth(8);
  EXPECT_FLOAT_EQ(Ring(), 0.4f);
}

}  // namespace
}  // namespace Ravelin::InGame
