/*
 * Checks the scene singleton, the router and the scene view model together, using two small scenes
 * written by the fixture. Lasting holds managers that outlive their scene and compete to be the
 * instance; Passing holds one that goes with its scene, beside a view model driven only through
 * Bus messages.
 */
#include "Common/SceneVM.h"
#include "Engine/Scene/Scenes.h"
#include "Engine/Support/EngineTest.h"
#include "Shared/Utility/QMSceneSingleton.h"

namespace Ravelin {
namespace {

class TestManager : public QMSceneSingleton<TestManager> {};
REGISTER_COMPONENT(TestManager);

class TestSceneModel : public SceneModel {};

class TestSceneVM : public SceneVM<TestSceneModel> {
 public:
  bool IsPaused() const { return _prop->IsPause().Value(); }
};
REGISTER_COMPONENT(TestSceneVM);

class SceneBasesTest : public EngineTest {
 protected:
  SceneBasesTest() {
    // The inactive manager comes first in the file, so choosing "First" shows that it was passed
    // over.
    Write("Scenes/Lasting.yaml", R"(
children:
  Asleep: {active: false, components: {TestManager: {}}}
  First: {components: {TestManager: {}}}
  Second: {components: {TestManager: {}}}
)");
    Write("Scenes/Passing.yaml", R"(
children:
  Root: {components: {TestSceneVM: {}, TestManager: {IsDontDestroy: false}}}
)");
  }

  void Open(const std::string& scene) {
    scope.Run(SceneRouter::Go(scene));
    Step(2);
  }
};

TEST_F(SceneBasesTest, TheFirstActiveManagerSurvivesAndItsCopiesGo) {
  EXPECT_FALSE(TestManager::Instance());
  Open("Lasting");
  const Ref<TestManager> first = TestManager::Instance();
  EXPECT_EQ(first->GetObject().Name(), "First");

  // The second load brings new copies, and the manager of the first load must outlast them all.
  Open("Lasting");
  EXPECT_EQ(FindComponents<TestManager>(), std::vector{first});
  EXPECT_EQ(TestManager::Instance(), first);
}

TEST_F(SceneBasesTest, AReloadWaitsForItsTasksAndBringsAFreshManager) {
  Open("Passing");
  const Ref<TestManager> old = TestManager::Instance();
  const auto fade = []() -> Task { co_await Delay(1); };
  const Subscription reload = scope.Run(SceneRouter::Reload(TaskList(fade())));
  // The fade takes 1 second: at 0.9 the old manager must still be there, and at 1.1 the reload
  // must be over.
  Advance(0.9);
  EXPECT_TRUE(old);

  // The old reference turns false once its manager is destroyed, while Instance() already finds
  // the new one.
  Advance(0.2);
  EXPECT_FALSE(old);
  EXPECT_TRUE(TestManager::Instance());
  EXPECT_FALSE(reload.IsActive());
}

TEST_F(SceneBasesTest, TheSceneViewModelPausesAndLeavesOnRequest) {
  Open("Passing");
  Bus::Publish(PauseMessage{true});
  EXPECT_TRUE(FindComponent<TestSceneVM>()->IsPaused());

  Bus::Publish(SceneExitMessage{"Lasting"});
  Step();
  EXPECT_EQ(Scenes::I().ActiveName(), "Lasting");
}

}  // namespace

}  // namespace Ravelin
