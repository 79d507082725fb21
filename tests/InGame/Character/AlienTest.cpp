/*
 * Checks the alien enemy's walking legs, its tentacle tubes and its two ways of dying, and finally
 * the tube mesh by itself. Tests call Start themselves, so that some can set table parameters
 * ahead of it, and then SpawnAlien. Visibility is switched by calling the culling component
 * directly.
 */
#include "Engine/Effects/LineRenderer.h"
#include "Engine/Render/Mesh.h"
#include "Engine/Render/MeshRenderer.h"
#include "InGame/Camera/DynamicCulling.h"
#include "InGame/Character/Enemy/EnemyVM.h"
#include "InGame/Character/Skin/AlienSkin/Creature.h"
#include "InGame/Character/Skin/AlienSkin/CylinderMesh.h"
#include "InGame/Character/Skin/AlienSkin/Leg.h"
#include "Support/ArenaTest.h"

namespace Ravelin::InGame {
namespace {

using namespace Tentacles;

class AlienTest : public ArenaTest {
 protected:
  /// Five legs of two parts.
  static constexpr size_t kTentacles = 10;

  void SpawnAlien() {
    alien = Instantiate<EnemyVM>(Template::Load("BuildIn/Prefabs/Enemy/Alien"));
    alien->Init(model);
    Part<DynamicCulling>()->OnVisible();
    // Gives the legs time to plant their feet, so tests begin with a standing alien.
    app->Wait(2.2);
  }

  template <class T>
  Ref<T> Part() const {
    return alien->GetObject().GetComponentInChildren<T>();
  }

  std::vector<Vec3> PlantedFeet() const {
    std::vector<Vec3> feet;
    for (const Ref<Leg>& leg : alien->GetObject().GetComponentsInChildren<Leg>()) {
      // Legs that are not deployed are left out, so the number of feet changes during a walk.
      if (leg->IsDeployed()) feet.push_back(leg->FootPosition());
    }
    return feet;
  }

  // Adds up the triangles of all tubes under the alien; 0 means that no tentacle is drawn, even if
  // its objects still exist.
  int TubeTriangles() const {
    int count = 0;
    for (const auto& tube : alien->GetObject().GetComponentsInChildren<CylinderMesh>()) {
      count += tube->GetComponent<MeshRenderer>()->GetMesh()->TriangleCount();
    }
    return count;
  }

  std::shared_ptr<EnemyModel> model = std::make_shared<EnemyModel>();
  Ref<EnemyVM> alien;
};

TEST_F(AlienTest, KeepsFeetUnderItOnALongWalkWithoutMakingObjects) {
  Start();
  SpawnAlien();
  // Counted after the legs have come out. The same number after 20 seconds of walking shows that
  // steps reuse their objects.
  const int objects = World::I().ObjectCount();
  model->SetTargetWalkPosition({0, 0, -100});
  alien->SetState(EnemyStateType::GoToRoad);

  for (int second = 0; second < 20; ++second) {
    app->Wait(1);
    const std::vector<Vec3> feet = PlantedFeet();
    EXPECT_THAT(feet.size(), testing::AllOf(testing::Ge(2), testing::Le(kTentacles)));
    for (const Vec3& foot : feet) {
      EXPECT_EQ(foot.y, 0);
      EXPECT_LT(Distance(foot, alien->GetTransform().Position()), 5);
    }
  }
  // The target at -100 is far enough that the alien is still on its way; 25 units in 20 seconds is
  // the least it must cover.
  EXPECT_LT(alien->GetTransform().Position().z, -25);
  EXPECT_EQ(World::I().ObjectCount(), objects);
}

TEST_F(AlienTest, HasNoTentaclesOutOfViewAndPlantsThemAgainAfterAnyAbsence) {
  Start();
  SpawnAlien();
  ASSERT_GT(TubeTriangles(), 0);
  Part<DynamicCulling>()->OnInvisible();
  app->Wait(1);
  EXPECT_EQ(TubeTriangles(), 0);

  Part<DynamicCulling>()->OnVisible();
  // Two frames are too few for the legs to come out fully, so the switch below interrupts them.
  app->Step(2);
  // As a field group does it, here in the middle of a cool-down.
  alien->GetObject().SetActive(false);
  alien->GetObject().SetActive(true);
  alien->RefreshSkin();
  app->Wait(2);
  EXPECT_GE(PlantedFeet().size(), 4);
}

TEST_F(AlienTest, SinksWhereItStandsWithoutTheRagdoll) {
  tables.SetParameter("make_ragdoll_upon_death", 0);
  tables.SetParameter("alien_death_duration", 2);
  Start();
  SpawnAlien();
  alien->GetAttackable()->Kill();
  // Death lasts 2 seconds here: at 1.9 the alien must still exist, close to where it stood, and at
  // 2.1 it must be gone.
  app->Wait(1.9);
  ASSERT_TRUE(alien);
  EXPECT_LT(Length(Part<Creature>()->GetTransform().Position()), 0.05f);
  app->Wait(0.2);
  EXPECT_FALSE(alien);
}

TEST_F(AlienTest, IsThrownFromItsKillerAsOneMeshThatNothingElseMoves) {
  tables.SetParameter("make_ragdoll_upon_death", 1);
  tables.SetParameter("alien_death_duration", 2);
  Start();
  SpawnAlien();
  const Ref<SceneObject> killer = SpawnDummy({0, 0, -5}, TeamType::Player)->GetObject();
  // Taken while the tubes are alive, to compare with the single mesh that replaces them after
  // death.
  const int tubeTriangles = TubeTriangles();
  alien->GetAttackable()->TakeDamage(1, killer, TeamType::Player);  // It dies while it shakes.
  alien->GetAttackable()->TakeDamage(kDummyHealth, killer, TeamType::Player);
  app->Wait(0.1);
  // Coming back into view or refreshing the skin must not bring the tentacles back or stop the
  // flight of a dead alien.
  Part<DynamicCulling>()->OnInvisible();
  Part<DynamicCulling>()->OnVisible();
  alien->RefreshSkin();
  app->Wait(1.7);

  const auto renderers = Part<Creature>()->GetObject().GetComponentsInChildren<MeshRenderer>();
  ASSERT_EQ(renderers.size(), 1);
  // More triangles than the tubes had, so the one mesh holds the body as well.
  EXPECT_GT(renderers[0]->GetMesh()->TriangleCount(), tubeTriangles);
  const Vec3 rest = Part<Creature>()->GetTransform().Position();
  // The killer stands at z -5, so the throw goes towards positive z. This is 1.8 seconds after
  // death, just before the alien is removed.
  EXPECT_THAT(rest.z, testing::AllOf(testing::Gt(1), testing::Lt(9)));
  EXPECT_NEAR(rest.y, 0.5f, 0.3f);
  app->Wait(0.3);
  EXPECT_FALSE(alien);
}

TEST_F(AlienTest, ATubeHasARingForEachPointButItsTipAsWideAsItsLineAndFacesOutward) {
  Start();
  const auto tube = Spawn(R"(
components:
  LineRenderer: {width: [2, 1]}
  MeshRenderer:
  CylinderMesh: {verticeCount: 4}
)",
                          {5, 0, 0});
  // The reference is taken once, so each build has to refill this same mesh and not replace it.
  const Mesh& mesh = *tube->GetComponent<MeshRenderer>()->GetMesh();
  const auto build = [&](const std::vector<Vec3>& points) {
    tube->GetComponent<LineRenderer>()->SetPositions(points);
    tube->GetComponent<CylinderMesh>()->BuildMesh();
    return mesh.TriangleCount();
  };
  EXPECT_EQ(build({{5, 0, 0}, {5, 0, 1}}), 3);
  // One point makes no tube, and the count stays as the last build left it.
  EXPECT_EQ(build({{5, 0, 0}}), 3);
  // The third point adds a ring, and joining two rings of 4 takes 2 * 4 = 8 triangles: 3 + 8 = 11.
  EXPECT_EQ(build({{5, 0, 0}, {5, 0, 1}, {5, 0, 2}}), 11);
  // Half the line's width, which narrows from 2 at its start towards 1 at its end.
  for (int i = 0; i < 8; ++i) {
    const MeshVertex& vertex = mesh.Vertices()[i];
    // Positions are relative to the tube's object at x 5, so without z they are the offset from
    // the tube's axis. The second ring has the width 2 - 1/3, a radius of about 0.83.
    const Vec3 outward = vertex.position * Vec3(1, 1, 0);
    EXPECT_NEAR(Length(outward), i < 4 ? 1 : (2 - 1 / 3.f) / 2, 1e-4f) << i;
    EXPECT_GT(Dot(vertex.normal, outward), 0);
  }
}

}  // namespace
}  // namespace Ravelin::InGame
