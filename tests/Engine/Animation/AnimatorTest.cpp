/*
 * Plays a small controller on a spawned body and checks the resulting pose, state and events. The
 * Base layer holds Idle, Walk, Dig and Die; the Arms layer adds its recoil on top. Parameters set
 * by a test choose the transitions at the next step, and the tests then compare the leg's local
 * position with values worked out from the clips. A step is a sixtieth of a second, and the one
 * that enters a state takes no time from it, hence the counts written as 1 + 15.
 */
#include "Engine/Animation/Animator.h"
#include "Engine/Render/Graphics.h"
#include "Engine/Render/MeshRenderer.h"
#include "Engine/Support/EngineTest.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

class AnimatorTest : public EngineTest {
 protected:
  AnimatorTest() {
    // Clip positions are offsets from the rest pose and scales multiply it: the leg rests at y =
    // 1, so Dig's -4 brings it to -3. Track and event times are fractions of the clip's length. No
    // Tail exists on the walker, so that track has to be passed over.
    Write("Walker.yaml", R"(
parameters: {Velocity: Float, CycleOffset: Float, Shoot: Trigger, Death: Trigger, Dig: Bool}
clips:
  Walk:
    loop: true
    tracks:
      Leg: {position.z: {swing: 1}}
      Tail: {rotation.y: {swing: 30}}
    events: {0: Left, 0.5: Right}
  Dig: {tracks: {Leg: {position.y: -4}}}
  Die:
    length: 2
    tracks:
      .: {scale: {0: 1, 1: {to: 0.5, ease: Linear}}}
      Leg: {active: {0: true, 0.75: false}, color.a: {0: 1, 1: 0}}
  Recoil: {length: 0.5, tracks: {Leg: {position.z: 10}}}
states:
  Idle: {next: {to: Walk, when: [Velocity > 0.1, not Dig], fade: 0}}
  Walk: {speedBy: Velocity, offsetBy: CycleOffset}
  Dig: {next: {to: Idle, when: not Dig, after: 1}}
  Die: {final: true}
any:
  - {to: Die, when: Death, fade: 0}
  - {to: Dig, when: Dig, fade: 1}
layers:
  Arms:
    blend: Additive
    states:
      Still:
      Recoil: {next: {to: Still, fade: 0}}
    any: [{to: Recoil, when: Shoot, fade: 0}, {to: Still, when: Death, fade: 0}]
)");
  }

  // The extra fields land straight after the controller's name inside the Animator's braces, so
  // they must begin with a comma, as in ", clock: Real". Doubled braces are fmt's escape for
  // single ones.
  void SpawnWalker(std::string_view moreFields = "") {
    object = Spawn(fmt::format(R"(
scale: 2
components:
  Animator: {{controller: Walker{}}}
children:
  Hip:
    children:
      Leg: {{position: [0, 1, 0], components: {{MeshRenderer: }}}})",
                               moreFields));
    animator = object->GetComponent<Animator>();
    leg = object->FindDescendant("Leg");
  }

  Vec3 LegPosition() const { return leg->GetTransform().LocalPosition(); }

  Ref<SceneObject> object;
  Ref<SceneObject> leg;
  Ref<Animator> animator;
};

TEST_F(AnimatorTest, ParametersChooseTheStateItsSpeedAndItsPhase) {
  SpawnWalker();
  std::vector<std::string> events;
  animator->OnEvent().Subscribe(scope, [&](const std::string& name) { events.push_back(name); });
  animator->SetFloat("Velocity", 2);
  animator->SetFloat("CycleOffset", 0.25f);
  animator->SetTrigger("Unknown");
  Step();
  // An offset of 0.25 puts the swing at its peak, sin(90°) = 1.
  EXPECT_THAT(LegPosition(), IsAt({0, 1, 1}));
  Advance(0.75);
  // 0.75 s at speed 2 is 1.5 cycles, so the phase goes from 0.25 to 1.75 and the swing to -1. It
  // passes 0.5, 1 and 1.5 on the way, which gives the three events; normalizedTime leaves the
  // offset out.
  EXPECT_THAT(LegPosition(), IsAt({0, 1, -1}));
  EXPECT_NEAR(animator->CurrentState().normalizedTime, 1.5, 1e-4);
  EXPECT_THAT(events, ElementsAre("Right", "Left", "Right"));
}

TEST_F(AnimatorTest, CrossFadesAndWaitsForTheExitTime) {
  SpawnWalker();
  animator->SetBool("Dig", true);
  Step(1 + 15);
  // A quarter of the 1 s fade is done: 0.75 * 1 + 0.25 * -3 = 0.
  EXPECT_THAT(LegPosition(), IsAt({0, 0, 0}));
  animator->SetBool("Dig", false);
  // Only 59 frames of Dig have passed by now, just short of its exit time of 1, so the cleared
  // flag has no effect yet.
  Step(44);
  EXPECT_EQ(animator->CurrentState().hash, StateHash("Base", "Dig"));
  Advance(0.5);
  EXPECT_EQ(animator->CurrentState().name, "Idle");
  EXPECT_THAT(LegPosition(), IsAt({0, 1, 0}));
}

TEST_F(AnimatorTest, ALayerAddsToTheOneBelowAndATriggerRestartsIt) {
  SpawnWalker();
  // Velocity is still 0, so Walk stands at its peak and gives a constant z of 1.
  animator->Play("Walk", 0, 0.25f);
  for (int shot = 0; shot < 3; ++shot) {
    animator->SetTrigger("Shoot");
    // Recoil lasts 0.5 s, so without a restart at each shot it would run out during the second
    // round. Its 10 adds to Walk's 1.
    Advance(0.4);
    EXPECT_THAT(LegPosition(), IsAt({0, 1, 11}));
  }
  Advance(0.2);
  EXPECT_THAT(LegPosition(), IsAt({0, 1, 1}));
}

TEST_F(AnimatorTest, EveryLayerAnswersATriggerAndAFinalStateHoldsItsEnd) {
  SpawnWalker();
  animator->Play("Recoil", animator->LayerIndex("Arms"));
  animator->SetTrigger("Death");
  Step();
  // Base takes the same trigger to enter Die, so one layer must not use it up before the other
  // sees it.
  EXPECT_EQ(animator->CurrentState(1).name, "Still");
  // Die is final, so even the transition from any state to Dig must not be taken.
  animator->SetBool("Dig", true);
  Advance(1.4);
  // 1.4 s of 2 is 0.7 of the clip: the scale is 2 * (1 - 0.5 * 0.7) = 1.3, and the leg's switch at
  // 0.75 is still ahead.
  EXPECT_THAT(object->GetTransform().LocalScale(), IsAt(Vec3(1.3f)));
  EXPECT_TRUE(leg->IsActiveSelf());
  Advance(2);
  EXPECT_EQ(object->GetTransform().LocalScale(), Vec3(1));
  EXPECT_FALSE(leg->IsActiveSelf());
  EXPECT_EQ(leg->GetComponent<MeshRenderer>()->GetColor(), kWhite.WithAlpha(0));
}

TEST_F(AnimatorTest, LeavesAloneWhatNoPlayingClipMovesAndWhatIsGone) {
  SpawnWalker();
  animator->SetFloat("Velocity", 1);
  // Die has a scale track but Walk has none, so the value set here must stay.
  object->GetTransform().SetLocalScale(5);
  Destroy(leg);
  Advance(1);
  EXPECT_EQ(object->GetTransform().LocalScale(), Vec3(5));
}

TEST_F(AnimatorTest, AnotherControllerTakesOverInMidStride) {
  Write("Limper.yaml",
        "{extends: Walker, clips: {Walk: {loop: true, tracks: {Leg: {position.x: {swing: 2}}}}}}");
  SpawnWalker(", clock: Real");
  Time::SetScale(0);
  animator->SetFloat("Velocity", 1);
  Step(1 + 15);
  animator->SetController(Resources::Load<AnimatorController>("Limper"));
  // No step lies between the change and this check: the new pose applies at once, at the kept
  // phase of 0.25, and z returns to rest because the new Walk does not move it.
  EXPECT_THAT(LegPosition(), IsAt({2, 1, 0}));
  Advance(0.5);
  EXPECT_THAT(LegPosition(), IsAt({-2, 1, 0}));
}

TEST_F(AnimatorTest, AVisualOnlyBodyKeepsTimeButIsPosedOnlyWhenSeen) {
  SpawnWalker(", visualOnly: true");
  animator->SetFloat("Velocity", 1);
  Step(1 + 15);
  const auto camera = Spawn("{position: [0, 0, 50], components: {Camera: }}");
  Graphics::I().OnBeforeDraw.Emit();
  // Out of the camera's view the leg stays at rest, although the state has already run for 0.25 s.
  EXPECT_EQ(LegPosition(), kUp);
  camera->GetTransform().SetPosition({0, 0, -10});
  Graphics::I().OnBeforeDraw.Emit();
  EXPECT_THAT(LegPosition(), IsAt({0, 1, 1}));
}

TEST_F(AnimatorTest, MistakesNameTheirPlace) {
  const std::pair<const char*, const char*> cases[] = {
      {"{states: {A: {next: B}}}", "no state \"B\""},
      {"{states: {A: {clip: B}}}", "no clip \"B\""},
      {"{states: {A: }, any: {to: A, when: Go}}", "no parameter \"Go\""},
      {"{extends: Walker, any: {to: Die, when: Velocity >= 1}}", "expected a condition"},
      {"{clips: {A: {length: 0}}}", "must take some time"},
      {"{clips: {A: {tracks: {Leg: {scale: {2: 1}}}}}}", "from 0 to 1"},
      {"{clips: {A: {tracks: {Leg: {scale: {1: 1, 0: 1}}}}}}", "must rise"},
      {"{clips: {A: {tracks: {Leg: {scale.q: 1}}}}}", "an axis"},
      {"{extends: Broken}", "Broken"},
      {"{}", "no clip and no state"},
  };
  for (const auto& [text, problem] : cases) {
    Write("Broken.yaml", text);
    EXPECT_THAT([] { Resources::Load<AnimatorController>("Broken"); },
                ThrowsMessage<ContentError>(AllOf(HasSubstr("Broken.yaml:1"), HasSubstr(problem))));
  }
}

}  // namespace
}  // namespace Engine
