/*
 * Sends finger and key events to the kit's widgets and checks which widget takes them. Events pass
 * through the fixture's helpers, which step a frame for each finger event, and results are read
 * from click counts, recorded callbacks or the widget's state. Between them the tests cover
 * cancelled presses, covered widgets, several fingers at once and keyboard focus.
 */
#include "Engine/Ui/UiTest.h"

namespace Engine {
namespace {

using PointerTest = UiTest;
using testing::ElementsAre;

TEST_F(PointerTest, AButtonClicksOnlyWhenPressedAndReleasedOnIt) {
  Show("\n  Ok: {template: Prefabs/Ui/Button}");
  // With game time stopped the button must still sink, rise and click.
  Time::SetScale(0);
  CountClicks(Get<Button>("Ok"));
  const std::vector<int> rest = Box("Face");

  Finger(SDL_FINGERDOWN, kMiddle);
  EXPECT_LT(Box("Face")[1], rest[1]);
  // A second finger taps the button while the first still holds it, and this must not count as a
  // click. The first finger then lifts elsewhere, which must not count either.
  Tap(kMiddle, /*finger=*/1);
  Finger(SDL_FINGERUP, {10, 10});
  EXPECT_EQ(Box("Face"), rest);

  Finger(SDL_FINGERDOWN, kMiddle);
  // Releasing all input drops the press, so the finger's later lift on the button finds nothing to
  // finish. Switching the button off and on below must drop it in the same way.
  Input::I().ReleaseAll();
  Finger(SDL_FINGERUP, kMiddle);

  Finger(SDL_FINGERDOWN, kMiddle);
  Named("Ok").SetActive(false);
  Named("Ok").SetActive(true);
  Finger(SDL_FINGERUP, kMiddle);

  Get<Button>("Ok")->SetInteractable(false);
  Tap(kMiddle);
  EXPECT_EQ(clicks, 0);

  Get<Button>("Ok")->SetInteractable(true);
  Tap(kMiddle);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(Box("Face"), rest);
}

TEST_F(PointerTest, AClickMayDropItsListenersAndDestroyItsButton) {
  Show("\n  Ok: {template: Prefabs/Ui/Button}");
  const Ref<Button> button = Get<Button>("Ok");
  // Subscribed before the counter, so it runs first and removes the counter in the middle of the
  // same click. The count must stay at 0 although the counter was subscribed when the tap began.
  button->OnClick().Subscribe(scope, [&] {
    button->RemoveAllListeners();
    Destroy(canvas);
  });
  CountClicks(button);
  Tap(kMiddle);
  Tap(kMiddle);
  EXPECT_FALSE(button);
  EXPECT_EQ(clicks, 0);
}

TEST_F(PointerTest, TheTopMostGraphicTakesTheTouchEvenUnseen) {
  Show(R"(
    Ok: {template: Prefabs/Ui/Button}
    Cover: {template: Prefabs/Ui/Backdrop, components: {CanvasGroup: {alpha: 0}}})");
  CountClicks(Get<Button>("Ok"));
  Tap(kMiddle);
  EXPECT_EQ(clicks, 0);
  EXPECT_TRUE(ButtonPoints().empty());

  // An untouchable cover lets the touch through. The added canvas sorts at -1, below the button's
  // canvas, so it must not take the tap.
  Get<CanvasGroup>("Cover")->SetTouchable(false);
  Spawn("components: {Canvas: {sortOrder: -1}, Image: {}}");
  Tap(kMiddle);
  EXPECT_EQ(clicks, 1);

  // This canvas has the same default order as the button's, and the later one wins, so the count
  // stays at 1.
  Spawn("components: {Canvas: {}, Image: {}}");
  Tap(kMiddle);
  EXPECT_EQ(clicks, 1);
}

TEST_F(PointerTest, TheMaskPassesTapsOnlyWhereItsTargetIsNow) {
  Show(R"(
    Ok: {template: Prefabs/Ui/Button}
    Other: {template: Prefabs/Ui/Button, components: {RectTransform: {position: [0, 200]}}}
    Mask: {active: false, components: {CutOutMask: {}}})");
  CountClicks(Get<Button>("Ok"));
  Get<Button>("Other")->OnClick().Subscribe(scope, [] { ADD_FAILURE(); });
  // The target is set while the mask is still inactive and must hold once it is switched on.
  Get<CutOutMask>("Mask")->Follow(Get<RectTransform>("Ok"));
  Named("Mask").SetActive(true);
  Tap(kMiddle + Vec2(0, 200));
  Tap(kMiddle);

  // The tween lasts 0.1 s and the wait 0.2 s, so the button has come to rest 300 below the middle.
  // The mask gets no new call and has to find it there.
  UiTween::AnchoredMoveY(Get<RectTransform>("Ok"), -300, 0.1f);
  Advance(0.2);
  Tap(kMiddle - Vec2(0, 300));
  EXPECT_EQ(clicks, 2);
}

TEST_F(PointerTest, TheJoystickFloatsAndComesAfterButtonsInTheWorld) {
  // From 17 up, a tilt of 55 degrees meets the ground 17 / tan 55 = 11.9 ahead, close to the
  // origin. The sign at x 1, z 3 therefore shows to the right of and above the middle of the
  // screen.
  Spawn("{position: [0, 17, -12], rotation: [55, 0, 0], components: {Camera: {}}}");
  const Ref<SceneObject> sign = Spawn(R"(
    position: [1, 0, 3]
    rotation: [90, 0, 0]
    scale: 0.01
    components: {Canvas: {space: Ground}, RectTransform: {size: 2000}, Image: {}}
    children: {Open: {template: Prefabs/Ui/Button}})");
  Show("\n  Stick: {template: Prefabs/Ui/Joystick}");
  CountClicks(sign->GetComponentInChildren<Button>());
  const Ref<Joystick> stick = Get<Joystick>("Stick");

  const Vec2 start(200, 450);
  Finger(SDL_FINGERDOWN, start);
  // Two pixels are too little to count as a push.
  Finger(SDL_FINGERMOTION, start + Vec2(2, 0));
  EXPECT_EQ(stick->Direction(), Vec2(0));
  Finger(SDL_FINGERMOTION, start + Vec2(300, 0));
  EXPECT_THAT(stick->Direction(), IsNear(Vec2(1, 0), 0.01f));
  // The long push dragged the stick's base along until it was one radius behind the finger. Going
  // back by 1.5 radii puts the finger half a radius to the left of the base, hence -0.5.
  Finger(SDL_FINGERMOTION, start + Vec2(300 - 1.5f * stick->PixelRadius(), 0));
  EXPECT_THAT(stick->Direction(), IsNear(Vec2(-0.5f, 0), 0.01f));

  const Vec2 open = FindWidgetPoint("OK").value();
  EXPECT_GT(open.x, kMiddle.x);
  EXPECT_GT(open.y, kMiddle.y);
  // The second finger clicks the button on the ground while the first goes on steering.
  Tap(open, /*finger=*/1);
  EXPECT_EQ(clicks, 1);
  EXPECT_LT(stick->Horizontal(), 0);

  Finger(SDL_FINGERUP, start);
  EXPECT_EQ(stick->Direction(), Vec2(0));
}

TEST_F(PointerTest, AToggleReportsChangesAndShowsItsState) {
  Show("\n  Sound: {template: Prefabs/Ui/Toggle}");
  std::vector<bool> heard;
  Get<Toggle>("Sound")->OnValueChanged().Subscribe(scope, [&](bool on) { heard.push_back(on); });
  Tap(kMiddle);
  // The tap has already switched it on, so this changes nothing and must not be reported.
  Get<Toggle>("Sound")->SetOn(true);
  EXPECT_TRUE(Named("On").IsActiveSelf());
  Tap(kMiddle);
  EXPECT_FALSE(Named("On").IsActiveSelf());
  EXPECT_THAT(heard, ElementsAre(true, false));
}

TEST_F(PointerTest, AToggleGroupKeepsOneOnUnlessItMayHaveNone) {
  Show(R"(
  Group: {components: {ToggleGroup: }}
  Left: {template: Prefabs/Ui/Toggle}
  Right: {template: Prefabs/Ui/Toggle})");
  std::vector<std::string> heard;
  for (const char* name : {"Left", "Right"}) {
    Get<Toggle>(name)->OnValueChanged().Subscribe(
        scope, [&heard, name](bool on) { heard.push_back(fmt::format("{} {}", name, on)); });
  }
  const Ref<ToggleGroup> group = Get<ToggleGroup>("Group");
  Get<Toggle>("Left")->SetOn(true);
  Get<Toggle>("Left")->SetGroup(group);
  Get<Toggle>("Right")->SetGroup(group);
  // Switching Right on first switches Left off, and the listeners hear it in that order.
  Get<Toggle>("Right")->SetOn(true);
  // Refused, because the group would be left with none on. It must not reach the listeners either.
  Get<Toggle>("Right")->SetOn(false);
  EXPECT_TRUE(Get<Toggle>("Right")->IsOn());

  group->SetAllowSwitchOff(true);
  Get<Toggle>("Right")->SetOn(false);
  EXPECT_THAT(heard, ElementsAre("Left true", "Left false", "Right true", "Right false"));
}

TEST_F(PointerTest, ATextFieldKeepsTheKeysUntilATouchElsewhere) {
  Show("\n  Name: {template: Prefabs/Ui/TextField, components: {TextField: {maxLength: 3}}}");
  Send::Typed("early");
  Tap(kMiddle);
  // The limit of 3 counts characters, not bytes: it keeps "aé日", and the backspace then removes
  // the whole last character.
  Send::Typed("aé日本");
  Send::Key(SDL_KEYDOWN, SDL_SCANCODE_BACKSPACE);
  Send::Key(SDL_KEYDOWN, SDL_SCANCODE_W);
  Step();
  EXPECT_THAT(VisibleTexts(), ElementsAre("aé"));
  EXPECT_EQ(Input::I().Axis("Vertical"), 0);

  Tap({10, 10});
  Send::Typed("late");
  Step();
  EXPECT_EQ(Get<TextField>("Name")->GetText(), "aé");
  // W was pressed while the field had the keys and has not been released, so it counts once the
  // field lets go.
  EXPECT_EQ(Input::I().Axis("Vertical"), 1);
}

}  // namespace
}  // namespace Engine
