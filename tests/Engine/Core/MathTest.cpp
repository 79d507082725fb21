/*
 * Pins down the conventions and edge cases of the maths that other code builds on: handedness, the
 * order of Euler turns, degenerate directions, curve interpolation and random ranges.
 */
#include <set>

#include "Engine/Support/EngineTest.h"

namespace Engine {
namespace {

TEST(Math, SpaceIsLeftHandedAndEulerTurnsAboutZThenXThenY) {
  EXPECT_THAT(Yaw(90) * kForward, IsAt(kRight));
  EXPECT_THAT(Euler({90, 0, 0}) * kForward, IsAt(-kUp));
  // Z takes right to up, X takes up to forward and Y takes forward back to right; another order
  // would end elsewhere.
  EXPECT_THAT(Euler({90, 90, 90}) * kRight, IsAt(kRight));
  for (const Vec3& angles : {Vec3{10, 200, 30}, Vec3{300, 0, 170}, Vec3{90, 40, 0}}) {
    EXPECT_THAT(ToEuler(Euler(angles)), IsNear(angles, 0.1f));
  }
}

TEST(Math, DegenerateDirectionsGiveNoNaN) {
  EXPECT_EQ(Normalized(Vec3{1e-6f, 0, 0}), Vec3{});
  EXPECT_EQ(LookRotation({}), Quat{});
  EXPECT_THAT(LookRotation(kUp) * kForward, IsAt(kUp));
  EXPECT_THAT(FromToRotation(kForward, -kForward) * kForward, IsAt(-kForward));
  EXPECT_EQ(MoveTowards(kUp, kUp, 0), kUp);
}

TEST(Curve, PassesThroughItsKeysWithoutOvershooting) {
  EXPECT_FLOAT_EQ(Curve({{0, 0}, {2, 1}}).Evaluate(0.5f), 0.25f);
  // The steep rise and sudden fall would tempt a smooth spline past its keys.
  const Curve curve({{0, 0}, {0.1f, 1}, {0.9f, 1.1f}, {1, 0}});
  EXPECT_FLOAT_EQ(curve.Evaluate(0.1f), 1);
  for (int percent = -10; percent <= 110; ++percent) {
    EXPECT_THAT(curve.Evaluate(percent / 100.f),
                testing::AllOf(testing::Ge(0), testing::Le(1.1001f)));
  }
}

TEST(Random, WholeRangesExcludeTheirMaximumAndTheSourcesAreIndependent) {
  Random::Seed(7);
  std::set<int> seen;
  for (int i = 0; i < 100; ++i) {
    seen.insert(Random::Game().Range(-1, 2));
  }
  EXPECT_THAT(seen, testing::ElementsAre(-1, 0, 1));
  // A reversed range gives its first bound.
  EXPECT_EQ(Random::Game().Range(5, 3), 5);

  Random::Seed(7);
  const float first = Random::Game().Value();
  Random::Seed(7);
  // A draw from the visual source must not shift the game's sequence.
  Random::Visual().Value();
  EXPECT_EQ(Random::Game().Value(), first);
}

}  // namespace
}  // namespace Engine
