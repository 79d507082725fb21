/*
 * Paints one band on a straight road and checks the mesh that results, by its vertices or its
 * number of triangles.
 */
#include "Engine/Render/Mesh.h"
#include "Engine/Render/MeshRenderer.h"
#include "Support/ArenaTest.h"

namespace Ravelin::InGame {
namespace {

/// A straight road 5 wide and 32 long, painted with one band.
class RoadSurfaceTest : public ArenaTest {
 protected:
  void SetUp() override { Start(); }

  // The result refers to the mesh of the new road's renderer, so it is good only while that road
  // stays in the scene.
  const Mesh& Paint(std::string_view band) {
    // The doubled braces become single ones in fmt, and the lone pair in the last line takes the
    // band.
    constexpr std::string_view kRoad = R"(
components:
  Spline:
    _points:
      - {{position: [0, 0, 0], width: 5}}
      - {{position: [0, 0, 32], width: 5}}
  MeshRenderer:
  RoadSurface:
    _bands: [{}]
)";
    const Ref<SceneObject> road = Spawn(fmt::format(kRoad, band));
    return *road->GetComponent<MeshRenderer>()->GetMesh();
  }
};

TEST_F(RoadSurfaceTest, ACrackWandersAsOneButMeetsTheNextStageTrue) {
  const Mesh& mesh = Paint("{lanes: [0.4, 0.42], color: \"#45485a\", drift: 0.3}");
  const auto vertices = mesh.Vertices();
  ASSERT_GE(vertices.size(), 8u);

  // Lane 1 is the road's edge, 2.5 from its middle.
  for (const std::size_t end : {std::size_t{0}, vertices.size() - 2}) {
    // Vertices come in pairs across the band. Lanes 0.4 and 0.42 times 2.5 give 1 and 1.05, and
    // the first and last pairs must lie exactly there so that stages join.
    EXPECT_NEAR(vertices[end].position.x, 1, 1e-4) << end;
    EXPECT_NEAR(vertices[end + 1].position.x, 1.05, 1e-4) << end;
  }
  bool hasWandered = false;
  // The pairs at both ends are left out. Between them both edges must drift together, keeping 0.05
  // apart, and at least one pair must move by more than that width.
  for (std::size_t i = 2; i + 2 < vertices.size(); i += 2) {
    EXPECT_NEAR(vertices[i + 1].position.x - vertices[i].position.x, 0.05, 1e-4) << i;
    hasWandered |= std::abs(vertices[i].position.x - 1) > 0.05f;
  }
  EXPECT_TRUE(hasWandered);
}

TEST_F(RoadSurfaceTest, GapsLeaveOutSomeStretchesOfABand) {
  const int whole = Paint("{lanes: [-0.5, 0.5], color: \"#676a7c\"}").TriangleCount();
  const int patchy = Paint("{lanes: [-0.5, 0.5], color: \"#676a7c\", gaps: 0.6}").TriangleCount();
  EXPECT_GT(whole, 20);
  EXPECT_GT(patchy, 0);
  // Gaps are irregular, so the bound is loose: 0.6 should leave well under three quarters of the
  // triangles. A value of 1 leaves none.
  EXPECT_LT(patchy, whole * 3 / 4);
  EXPECT_EQ(Paint("{lanes: [-0.5, 0.5], color: \"#676a7c\", gaps: 1}").TriangleCount(), 0);
}

}  // namespace
}  // namespace Ravelin::InGame
