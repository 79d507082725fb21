#include "Engine/Support/EngineTest.h"
#include "Playtest/Pathfinder.h"

namespace Playtest {
namespace {

using namespace Engine;

class WayTest : public EngineTest {
 protected:
  WayTest() {
    // A wall across the road, with the goal behind its middle.
    Spawn("{components: {BoxCollider: {_size: [6, 2, 1]}}}")->GetTransform().SetPosition({0, 1, 3});
  }

  static constexpr Vec3 kGoal{0, 0, 8};
};

TEST_F(WayTest, KeepsToTheSideThatItChoseWhileThatIsClear) {
  Way way;
  const Vec3 left = way.NextStep({-0.3f, 0, 0}, kGoal);
  ASSERT_LT(left.x, -3);
  // A step to the other side of the middle, where going round on the right looks shorter.
  const Vec3 rightOfMiddle{0.3f, 0, 0};
  ASSERT_GT(NextStepTowards(rightOfMiddle, kGoal).x, 3);
  EXPECT_EQ(way.NextStep(rightOfMiddle, kGoal), left);

  // Something in the way, or another goal: it chooses again.
  Spawn("{components: {BoxCollider: {_size: [1, 2, 1]}}}")
      ->GetTransform()
      .SetPosition({-1.5f, 1, 0.5f});
  EXPECT_GT(way.NextStep(rightOfMiddle, kGoal).x, 3);
  EXPECT_EQ(way.NextStep(rightOfMiddle, {9, 0, 0}), Vec3(9, 0, 0));
}

}  // namespace
}  // namespace Playtest
