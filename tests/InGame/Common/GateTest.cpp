/*
 * Opens and closes a fence section, at once or over time, and compares its local height with where
 * it stood at the start.
 */
#include "InGame/Common/Gate/GateGroup.h"
#include "Support/ArenaTest.h"

namespace Ravelin::InGame {
namespace {

/// A fence section with no gate, which sinks by 1 over half a second.
class GateTest : public ArenaTest {
 protected:
  void SetUp() override { Start(); }

  Ref<GateGroup> SpawnSection() {
    const auto section = Spawn("components: {GateGroup: {}}")->GetComponent<GateGroup>();
    app->Wait(0.1);
    return section;
  }
  static float Height(const GateGroup& section) { return section.GetTransform().LocalPosition().y; }
};

// Opening is relative and closing is absolute. From a height of -0.5, for example, it sinks to
// -1.5, and closing then brings it back to 0, not merely up by 1.
TEST_F(GateTest, OpenedAgainWhileRisingItSinksByItsDepthFromWhereItGotTo) {
  const Ref<GateGroup> section = SpawnSection();
  section->Open(/*isInstant=*/true);
  ASSERT_FLOAT_EQ(Height(*section), -1);

  section->Close(/*isInstant=*/false);
  app->Wait(0.25);
  const float halfway = Height(*section);
  ASSERT_GT(halfway, -1);
  ASSERT_LT(halfway, 0);
  section->Open(/*isInstant=*/false);
  app->Wait(1);
  EXPECT_NEAR(Height(*section), halfway - 1, 0.01f);

  section->Close(/*isInstant=*/false);
  app->Wait(1);
  EXPECT_FLOAT_EQ(Height(*section), 0) << "it rises to where it stood at the start";
}

}  // namespace
}  // namespace Ravelin::InGame
