/*
 * Sends window events and checks the input state and touches they lead to. Events wait until the
 * next Step, so state read before it is still that of the previous frame.
 */
#include "Engine/Support/EngineTest.h"
#include "Engine/Support/InputEvents.h"

namespace Engine {
namespace {

using InputTest = EngineTest;
using testing::ElementsAre;

TEST_F(InputTest, AxesFollowBothSetsOfKeysFromTheNextFrame) {
  Input& input = Input::I();
  Send::Key(SDL_KEYDOWN, SDL_SCANCODE_D);
  Send::Key(SDL_KEYDOWN, SDL_SCANCODE_RIGHT);
  Send::Key(SDL_KEYDOWN, SDL_SCANCODE_DOWN);
  EXPECT_EQ(input.Axis("Horizontal"), 0);
  Step();
  // D and the right arrow together still give 1, not 2.
  EXPECT_EQ(input.Axis("Horizontal"), 1);
  EXPECT_EQ(input.Axis("Vertical"), -1);
  EXPECT_TRUE(input.WasKeyPressed("D"));

  Send::Key(SDL_KEYDOWN, SDL_SCANCODE_A);
  Send::Key(SDL_KEYDOWN, SDL_SCANCODE_D);  // A repeat.
  Step();
  // A cancels D and the arrow. The second D without a release between counts as held, not as a new
  // press.
  EXPECT_EQ(input.Axis("Horizontal"), 0);
  EXPECT_FALSE(input.WasKeyPressed("D"));
  EXPECT_THROW(input.Axis("Sideways"), std::invalid_argument);
  EXPECT_THROW(input.IsKeyHeld("Any"), std::invalid_argument);
}

TEST_F(InputTest, TheLeftButtonIsAFingerUntilTheWindowLosesFocus) {
  std::vector<TouchPhase> phases;
  Input::I().OnTouch().Subscribe(scope, [&](const Touch& touch) {
    phases.push_back(touch.phase);
    EXPECT_EQ(touch.position, Vec2(10, 20));
  });
  Send::Mouse(SDL_MOUSEMOTION, {5, 5});
  Send::Mouse(SDL_MOUSEBUTTONDOWN, {5, 5}, SDL_BUTTON_RIGHT);
  Send::Mouse(SDL_MOUSEBUTTONDOWN, {10, 20});
  Send::Mouse(SDL_MOUSEMOTION, {10, 20});
  Send::Key(SDL_KEYDOWN, SDL_SCANCODE_W);
  // Losing focus cancels the finger and releases W, so the button's later release reports no
  // further phase. Movement and the right button before the press report nothing either.
  Input::I().Queue({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_FOCUS_LOST}});
  Send::Mouse(SDL_MOUSEBUTTONUP, {10, 20});
  Step();

  EXPECT_THAT(phases, ElementsAre(TouchPhase::Began, TouchPhase::Moved, TouchPhase::Cancelled));
  EXPECT_FALSE(Input::I().IsKeyHeld("W"));
}

}  // namespace
}  // namespace Engine
