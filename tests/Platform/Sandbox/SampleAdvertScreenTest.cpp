/*
 * Shows a sample video over a scene of widgets and checks that neither a held stick nor a tap gets
 * through to the game until the advert is closed.
 */
#include <gmock/gmock.h>

#include "Engine/Scene/Scenes.h"
#include "Engine/Ui/UiQuery.h"
#include "Engine/Ui/Widgets/Joystick.h"
#include "Playtest/Hands.h"
#include "Support/TestApp.h"

namespace Platform {
namespace {

using namespace Engine;
using testing::Contains;
using testing::Not;

TEST(SampleAdvertScreen, AVideoCoversTheGameUntilItIsClosed) {
  Ravelin::TestApp app{Ravelin::TestApp::kNoScene};
  Content::I().AddOverlay(Ravelin::ContentFolder() / "../tests/App/Content");
  Scenes::I().Load("Widgets");
  SandboxAdverts& adverts = app.Sandbox().adverts;
  adverts.Load(AdFormat::Rewarded, "video");
  app.Step(2);

  Playtest::Hands hands(app);
  hands.HoldStick({1, 0});
  app.Step();
  ASSERT_GT(FindComponent<Joystick>()->Horizontal(), 0);
  adverts.Show("video");
  app.Step(2);
  // The hands have not let go, so the zero comes from the advert.
  EXPECT_EQ(FindComponent<Joystick>()->Horizontal(), 0);

  // The advert has to outlast a fresh scene and still lie above its widgets.
  Scenes::I().Reload();
  app.Step(2);
  hands.Tap(FindWidgetPoint("Switch").value());
  EXPECT_THAT(VisibleTexts(), Contains("SAMPLE AD"));
  EXPECT_THAT(VisibleTexts(), Not(Contains("Switched")));

  hands.Tap(FindWidgetPoint("CloseAdvert").value());
  EXPECT_FALSE(adverts.Playing());
  EXPECT_THAT(VisibleTexts(), Not(Contains("SAMPLE AD")));
}

}  // namespace
}  // namespace Platform
