#include "Engine/Support/TestEngine.h"
#include "Engine/Ui/CanvasGroup.h"
#include "Engine/Ui/RectTransform.h"
#include "InGame/UI/Locator/Locator.h"

namespace Ravelin::InGame {
namespace {

TEST(LocatorTest, KeepsToTheEdgeOnTheTargetsSideAlsoBehindTheCamera) {
  TestEngine engine;
  const auto scene = engine.Spawn(R"(
children:
  Camera: {components: {Camera: }}
  Canvas:
    components: {Canvas: }
    children:
      Pointer:
        components:
          RectTransform:
          CanvasGroup:
          Image:
          Locator: {_healthIndicator: ., _canvasGroup: ., _arrow: .}
)");
  const auto locator = scene->GetComponentInChildren<Locator>();
  Transform& target = engine.Spawn("active: true")->GetTransform();
  locator->Init();
  locator->SetTarget(target, nullptr);

  struct Case {
    Vec3 target;
    Vec2 anchor;
    float alpha;
  };
  const Case cases[] = {{{50, 0, 10}, {0.925f, 0.5f}, 1},
                        {{0, 0, 10}, {0.5f, 0.5f}, 0},
                        {{50, 0, -10}, {0.925f, 0.5f}, 1},
                        {{0, -1, -10}, {0.5f, 0.075f}, 1}};
  for (const Case& test : cases) {
    SCOPED_TRACE(&test - cases);
    target.SetPosition(test.target);
    engine.Advance(2);
    EXPECT_LT(glm::distance(locator->GetComponent<RectTransform>()->AnchorMin(), test.anchor),
              1e-3);
    EXPECT_NEAR(locator->GetComponent<CanvasGroup>()->Alpha(), test.alpha, 0.05);
  }
}

}  // namespace
}  // namespace Ravelin::InGame
