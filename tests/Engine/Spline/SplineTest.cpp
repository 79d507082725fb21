/*
 * Checks a spline's measurements and the components that use it. The fixture lays a straight road
 * and points a follower at it, whose arrivals are collected as letters, "E" for the end and "B"
 * for the beginning. Tests place the walker, switch following on and step the engine, then compare
 * positions in world space. Others replace the road's points while the follower is on it.
 */
#include "Engine/Spline/SplineFollower.h"
#include "Engine/Spline/SplineProjector.h"
#include "Engine/Support/EngineTest.h"

namespace Engine {
namespace {

// All three vectors coincide, so sections between such points are straight and corners are sharp.
SplinePoint Corner(Vec3 position) { return {position, position, position, 4}; }

class SplineTest : public EngineTest {
 protected:
  SplineTest() {
    follower->SetSpline(road);
    follower->OnEndReached().Subscribe(scope, [this] { arrivals += "E"; });
    follower->OnBeginningReached().Subscribe(scope, [this] { arrivals += "B"; });
  }

  /// Runs 20 m along +x from (100, 0, 0), with its points unevenly spaced.
  Ref<Spline> road = Spawn(R"(
position: [100, 0, 0]
rotation: [0, 90, 0]
components:
  Spline:
    _points:
      - {position: [0, 0, 0], width: 4}
      - {position: [0, 0, 2], width: 4}
      - {position: [0, 0, 20], width: 8}
)")
                         ->GetComponent<Spline>();
  Ref<SplineFollower> follower = CreateObject("Walker")->AddComponent<SplineFollower>();
  // Bound through `follower`, so it must be declared after it.
  Transform& walker = follower->GetTransform();
  std::string arrivals;
};

// x = 111 is 11 m along the 20 m road, so percent is 0.55 by length, whatever the spacing of the
// points. It is also 9 m into the 18 m section that widens from 4 to 8, hence the width of 6.
TEST_F(SplineTest, IsMeasuredInTheWorldAndReverses) {
  EXPECT_NEAR(road->Length(), 20, 1e-3);
  const SplineSample sample = road->Project({111, 3, 9});
  EXPECT_THAT(sample.position, IsAt({111, 0, 0}));
  EXPECT_THAT(sample.right, IsAt({0, 0, -1}));
  EXPECT_NEAR(sample.width, 6, 1e-2);
  EXPECT_NEAR(sample.percent, 0.55, 1e-3);

  road->Reverse();
  road->GetTransform().SetPosition({0, 0, 0});
  // After the reversal a quarter of the way is 5 m back from x = 20. The move of the transform
  // must show without a rebuild.
  EXPECT_THAT(road->Sample(0.25f).position, IsAt({15, 0, 0}));

  // Points are read and set in world space. Point 2 now lies at the origin, and a sample at 7 is
  // held to the end of the road.
  SplinePoint last = road->Point(2);
  last.position = {-1, 0, 0};
  road->SetPoint(2, last);
  EXPECT_THAT(road->Sample(7).position, IsAt({-1, 0, 0}));
}

TEST_F(SplineTest, DegeneratePointsGiveNumbersAndNoArrival) {
  follower->SetFollowing(true);
  // None, one and three coincident points all give a road without length, where dividing by the
  // length would yield no number.
  for (const size_t count : {0, 1, 3}) {
    road->SetPoints(std::vector(count, Corner({1, 0, 1})));
    Step();
    const SplineSample sample = road->Project({5, 0, 5});
    EXPECT_THAT(sample.InLane(0), IsAt(count ? Vec3(1, 0, 1) : Vec3(0)));
    EXPECT_EQ(sample.percent, 0);
  }
  EXPECT_EQ(arrivals, "");
}

TEST_F(SplineTest, ALaneBendsRoundAJointOfCoincidentPoints) {
  road->SetPoints(
      std::array{Corner({0, 0, 0}), Corner({0, 0, 5}), Corner({0, 0, 5}), Corner({5, 0, 5})});
  follower->SetLane(-1);
  walker.SetPosition(road->Sample(0).InLane(-1));
  follower->SetFollowing(true);
  // The lane lies 2 m to the left, so a sharp turn would jump from (-2, 0, 5) to (0, 0, 7). The
  // limit on each step demands a gradual bend. At 1 m/s the 10 m take 600 frames, which leaves ten
  // spare.
  for (int frame = 0; frame < 610; ++frame) {
    const Vec3 before = walker.Position();
    Step();
    ASSERT_LT(Distance(walker.Position(), before), 0.15f);
  }
  EXPECT_THAT(walker.Position(), IsAt({5, 0, 7}));
}

TEST_F(SplineTest, AFollowerGoesOnFromItsObjectAndArrivesOnceAtEachEnd) {
  Step();
  // Moved after a step, so progress must be taken from here once following begins: 10 m, then 5 m
  // more in a second, is 0.75.
  walker.SetPosition({110, 0, 5});
  follower->SetSpeed(5);
  follower->SetLane(0.5f);
  follower->SetFollowing(true);
  Advance(1);
  EXPECT_NEAR(follower->Percent(), 0.75, 1e-3);
  EXPECT_THAT(walker.Forward(), IsAt({1, 0, 0}));
  Advance(2);
  // The road is 8 wide at its end, so lane 0.5 lies 2 m to the right, which is -z here.
  EXPECT_THAT(walker.Position(), IsAt({120, 0, -2}));

  follower->SetSpeed(-10);
  Advance(3);
  EXPECT_THAT(walker.Forward(), IsAt({-1, 0, 0}));
  EXPECT_EQ(arrivals, "EB");
}

TEST_F(SplineTest, AFollowerKeepsItsPlaceWhenTheRoadGrowsBehindIt) {
  walker.SetPosition(road->Sample(0.5f).InLane(0));
  follower->SetFollowing(true);
  Step();
  road->SetPoints({});
  road->Rebuild();
  // The new road begins 100 m further back. Keeping the old percent would put the walker near x =
  // 60; it must go on from x = 110.
  road->SetPoints(std::array{Corner({0, 0, 0}), Corner({120, 0, 0})});
  Step(59);
  EXPECT_THAT(walker.Position(), IsAt({111, 0, 0}));
}

TEST_F(SplineTest, AFollowerMayBeStoppedAndDestroyedByItsOwnArrival) {
  // The handler destroys its own subscription's owner while the event is being sent.
  follower->OnEndReached().Subscribe(follower, [this] {
    follower->SetFollowing(false);
    Destroy(follower->GetObject());
  });
  walker.SetPosition({130, 0, 0});
  follower->SetFollowing(true);
  Step(2);
  EXPECT_EQ(arrivals, "E");
  EXPECT_FALSE(follower);
  // The road outlives the follower, and must no longer reach it.
  road->Rebuild();
}

TEST_F(SplineTest, AProjectorPutsItsTargetOnTheRoad) {
  const auto stop = Spawn(R"(
position: [105, 0, 7]
components: {SplineProjector: {_target: Marker}}
children: {Marker: {}}
)");
  // Setting the spline moves the target at once; no step is needed.
  stop->GetComponent<SplineProjector>()->SetSpline(road);
  EXPECT_THAT(stop->Child(0).GetTransform().Position(), IsAt({105, 0, 0}));
  EXPECT_THAT(stop->Child(0).GetTransform().Forward(), IsAt({1, 0, 0}));
}

}  // namespace
}  // namespace Engine
