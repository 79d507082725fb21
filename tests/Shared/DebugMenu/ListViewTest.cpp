/*
 * Checks that switches in developer list rows that share a ToggleGroup leave only one on, and that
 * each row's callback hears of the changes.
 */
#include "Engine/Support/TestEngine.h"
#include "Engine/Ui/Widgets/Toggle.h"
#include "Engine/Ui/Widgets/ToggleGroup.h"
#include "Shared/DebugMenu/ListView.h"

namespace Ravelin::DebugMenu {
namespace {

TEST(ListViewTest, SwitchRowsOfOneGroupTakeTurns) {
  TestEngine engine;
  const Ref<SceneObject> canvas = engine.Spawn("components: {Canvas: , ToggleGroup: }");
  const Ref<ListView> list = ListView::Create(*canvas);
  Scope scope;
  std::vector<std::string> heard;
  const auto row = [&](const std::string& name, bool isOn) {
    const Callback<bool> action(
        scope, [&heard, name](bool on) { heard.push_back(fmt::format("{} {}", name, on)); });
    return list->AddItem(name, action, isOn, canvas->GetComponent<ToggleGroup>())
        ->GetObject()
        .GetComponentInChildren<Toggle>();
  };

  const Ref<Toggle> drone = row("Drone", true);
  const Ref<Toggle> frames = row("Frames", true);
  EXPECT_FALSE(drone->IsOn());
  drone->SetOn(true);
  EXPECT_FALSE(frames->IsOn());
  // Adding Frames as on turns Drone off; turning Drone on then turns Frames off before Drone
  // reports itself. The state a row is created with is not reported.
  EXPECT_THAT(heard, testing::ElementsAre("Drone false", "Frames false", "Drone true"));
}

}  // namespace
}  // namespace Ravelin::DebugMenu
