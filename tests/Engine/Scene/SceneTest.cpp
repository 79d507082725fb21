/*
 * Checks the order of a frame, the lives of objects, scene loading, transforms and singletons.
 * Probes note their wake, start, off and destroy in the Journal, and Noting adds entries for
 * frames, timers and the like; Journal::Take returns the entries so far and clears them, so the
 * text compared is the exact order of calls. Destruction takes effect late in a frame, which many
 * of the expected orders depend on.
 */
#include "Engine/Camera/CameraDirector.h"
#include "Engine/Render/Camera.h"
#include "Engine/Scene/Scenes.h"
#include "Engine/Support/EngineTest.h"
#include "Engine/Support/Probe.h"
#include "Engine/Tween/Tween.h"

namespace Engine {
namespace {

class Scene : public EngineTest {
 protected:
  static Ref<Probe> AddProbe(std::string name, Ref<Transform> parent = nullptr) {
    return CreateObject(std::move(name), parent)->AddComponent<Probe>();
  }

  static std::function<void()> Noting(std::string entry) {
    // Copies the entry, since the handler runs long after the argument is gone.
    return [entry] { Journal::Note(entry); };
  }
};

TEST_F(Scene, AFrameRunsInOrderAndLongOnesAreCapped) {
  const Ref<Probe> probe = AddProbe("A");
  // Subscribed in nearly the reverse of the order expected below, so that order comes from the
  // frame and not from the subscribing.
  probe->EveryLateFrame(Noting("late"));
  Timer::After(probe, 0, Noting("timer"));
  probe->EveryFrame(Noting("frame"));
  probe->EveryFixedStep(Noting("fixed"));
  // Destroyed before its first frame, the object still goes through the whole of it and ends
  // afterwards.
  Destroy(probe->GetObject());
  Time::SetScale(0.5f);
  // A frame of 30 seconds counts as 0.05 of game time at half speed, enough for two fixed steps
  // rather than hundreds.
  Step(1, 30);
  EXPECT_EQ(Journal::Take(), "A.wake A.start fixed fixed frame timer late A.off A.destroy");
  EXPECT_DOUBLE_EQ(Time::Now(), 0.05);
}

TEST_F(Scene, AnObjectMadeInMidFrameStartsBeforeItsFirstCall) {
  // The timer runs before the late calls, so the new object must wake and start in between to get
  // its first one in this same frame.
  Timer::After(scope, 0, [] { AddProbe("B")->EveryLateFrame(Noting("late")); });
  Step();
  EXPECT_EQ(Journal::Take(), "B.wake B.start late");
}

TEST_F(Scene, InactiveObjectsWakeLaterLoseTheirFramesAndAreNotFound) {
  const Ref<SceneObject> root = Spawn("children: {A: {active: false, components: {Probe: }}}");
  // The plain search skips inactive objects, so finding this one takes Search::All.
  const Ref<Probe> probe = FindComponent<Probe>(Search::All);
  probe->EveryFrame(Noting("frame"));
  Timer::After(probe, 0, Noting("timer"));
  Step();
  EXPECT_FALSE(FindComponent<Probe>());
  // A timer runs for an inactive owner, but its frames do not, and it has not been woken yet.
  EXPECT_EQ(Journal::Take(), "timer");

  probe->GetObject().SetActive(true);
  Step();
  root->SetActive(false);
  Step();
  root->SetActive(true);
  Step();
  // One frame before it is switched off and one after. The second switching on neither wakes nor
  // starts it again.
  EXPECT_EQ(Journal::Take(), "A.wake A.start frame A.off frame");
}

TEST_F(Scene, AnObjectMayDestroyItselfAndItsHookStillHasItsSubscriptions) {
  const Ref<Probe> parent = AddProbe("A");
  const Ref<Probe> child = AddProbe("B", parent->GetTransform());
  const Ref<Probe> bystander = AddProbe("C");
  Subject<> event;
  event.Subscribe(child, Noting("heard"));
  child->EveryFrame([&] {
    // The child is destroyed ahead of its parent, so it ends once by itself and is not ended again
    // with the parent.
    Destroy(child->GetObject());
    Destroy(parent->GetObject());
  });
  child->onDestroy = [&] {
    // The child's own subscription still hears this; the same event after the step finds nobody.
    event.Emit();
    // Attached to a parent that is about to go, the newcomer wakes, never starts, and ends with
    // the parent.
    AddProbe("D", parent->GetTransform());
    Destroy(bystander->GetObject());
  };
  Step();
  event.Emit();
  EXPECT_THAT(
      Journal::Take(),
      testing::EndsWith("B.destroy heard D.wake A.off A.destroy D.off D.destroy C.off C.destroy"));
  EXPECT_EQ(World::I().ObjectCount(), 0);
  // Using a dead reference throws instead of reaching whatever object holds the memory now.
  EXPECT_THROW(child->GetObject(), MissingReference);
  AddProbe("E");  // Takes the slots of those that went.
  EXPECT_FALSE(parent || child || bystander);
}

TEST_F(Scene, AReloadFromInsideReplacesAllButTheSurvivors) {
  Write("Scenes/Yard.yaml", "children: {A: {components: {Probe: }}}");
  const Ref<Probe> survivor = AddProbe("Kept");
  KeepAcrossLoads(survivor->GetObject());
  Scenes::I().Load("Yard", Scenes::Activation::Held);
  Step(2);
  // Held back, the scene stays inactive however many frames pass, until activation is allowed.
  EXPECT_EQ(Scenes::I().ActiveName(), "");
  Scenes::I().AllowActivation();
  Step(2);
  Journal::Take();

  const Ref<Probe> old = FindComponents<Probe>().back();
  // An object made while its scene is being unloaded goes down with it and does not leak into the
  // new one. The "?" would show that the hook ran at another time.
  old->onDestroy = [] { AddProbe(Scenes::I().IsUnloading() ? "Debris" : "?"); };
  old->EveryFrame([] {
    Time::SetScale(2);
    // Called from a component of the very scene it replaces: the unloading waits until the frame's
    // calls are over. The time scale set before it is kept.
    Scenes::I().Reload();
  });
  Step();
  EXPECT_EQ(Journal::Take(),
            "A.off A.destroy Debris.wake Debris.off Debris.destroy A.wake A.start");
  EXPECT_TRUE(survivor && !old);
  EXPECT_EQ(Time::Scale(), 2);
}

TEST_F(Scene, ANewSceneIsDrawnStartedAndThroughItsLiveCamera) {
  Write("Scenes/Yard.yaml", R"(
children:
  A: {components: {Probe: }}
  Eye: {components: {Camera: {}, CameraDirector: {}}}
  Shot: {position: [5, 0, 0], components: {VirtualCamera: {}}}
)");
  Scenes::I().Load("Yard");
  Step();  // The scene changes at the end of this frame, and its picture is drawn next.
  EXPECT_EQ(Journal::Take(), "A.wake A.start");
  EXPECT_THAT(FindComponent<Camera>()->GetTransform().Position(), IsAt({5, 0, 0}));
}

/// Hides at once as it starts, and sets off on a slow walk.
class Vanishing : public Component {
  void OnStart() override {
    // A duration of 0 applies at once, during the start itself; the move below needs time to pass.
    Tween::Scale(GetTransform(), 0.f, 0);
    Tween::MoveX(GetTransform(), 10, 1).SetEase(Ease::Linear);
  }
};
// Makes the name known to the YAML of the scene below.
REGISTER_COMPONENT(Vanishing);

TEST_F(Scene, ANewScenesFirstPictureShowsWhatItsStartsDidAtOnceAndNothingMore) {
  Write("Scenes/Yard.yaml", "children: {A: {components: {Vanishing: }}}");
  const Ref<SceneObject> kept = CreateObject("Kept");
  KeepAcrossLoads(*kept);
  Tween::MoveX(kept->GetTransform(), 60, 1).SetEase(Ease::Linear);
  Step();
  Scenes::I().Load("Yard");
  Step();
  const Ref<Transform> a = FindComponent<Vanishing>()->GetTransform();
  EXPECT_EQ(a->LocalScale(), Vec3(0));
  // The frame that loads the scene must not move the new walk yet, or the first picture would show
  // it already under way.
  EXPECT_THAT(a->Position(), IsAt({0, 0, 0}));
  // 60 a second is 1 a frame, so two steps make 2; the load costs the survivor no time and gives
  // it none twice.
  EXPECT_THAT(kept->GetTransform().Position(), IsAt({2, 0, 0}));  // A frame's time each frame.
  Step();
  EXPECT_THAT(a->Position(), IsAt({10 * kFrame, 0, 0}));
}

TEST_F(Scene, ACameraKeptAcrossALoadMovesOnlyOnceInThatFrame) {
  Write("Scenes/Yard.yaml", "children: {A: {}}");
  const auto shot = [](float x) {
    const Ref<SceneObject> camera = CreateObject("Shot");
    camera->GetTransform().SetPosition({x, 0, 0});
    camera->AddComponent<VirtualCamera>();
    KeepAcrossLoads(*camera);
  };
  const Ref<SceneObject> eye = CreateObject("Eye");
  eye->AddComponent<Camera>();
  eye->AddComponent<CameraDirector>();  // Blends for a second.
  KeepAcrossLoads(*eye);
  shot(0);
  Step();
  shot(10);
  // With the step that loads the scene this makes 0.5 of the blend's second, so the camera is
  // halfway between 0 and 10. A second update in the loading frame would take it past 5.
  Advance(0.5 - kFrame);
  Scenes::I().Load("Yard");
  Step();
  EXPECT_THAT(eye->GetTransform().Position(), IsAt({5, 0, 0}));
}

TEST_F(Scene, TransformsComposeAndReparentingKeepsTheWorldPose) {
  const Ref<SceneObject> root = Spawn(
      "{position: [1, 0, 0], rotation: [0, 90, 0], scale: 2, children: {A: {position: [0, 0, "
      "1]}}}");
  Transform& child = root->Child(0).GetTransform();
  // The child's (0, 0, 1) is doubled and turned by 90 degrees to (2, 0, 0), then moved by the
  // root's 1.
  EXPECT_THAT(child.Position(), IsAt({3, 0, 0}));
  root->GetTransform().SetPosition({1, 5, 0});
  child.SetParent(nullptr);
  // Without a parent, local and world pose are the same, so the position, scale and direction it
  // had below the root show up here.
  EXPECT_THAT(child.LocalPosition(), IsAt({3, 5, 0}));
  EXPECT_THAT(child.LocalScale(), IsAt({2, 2, 2}));
  EXPECT_THAT(child.Forward(), IsAt(kRight));

  root->GetTransform().SetLocalScale(0);
  child.SetParent(root->GetTransform());
  // Nothing can be divided by a scale of 0, so the local position becomes zero instead of
  // infinite.
  EXPECT_EQ(child.LocalPosition(), Vec3{});
  // The root would become a child of its own child, which is refused.
  EXPECT_THROW(root->SetParent(child.GetObject()), std::logic_error);
}

// A move visits only the poses that were worked out since, in whatever order that happened.
TEST_F(Scene, AMoveReachesEveryPoseWorkedOutBelowButNoneThatLeft) {
  const Ref<SceneObject> root = Spawn(
      "{children: {A: {position: [1, 0, 0]}, B: {children: {G: {position: [0, 1, 0]}}}, C: "
      "{position: [0, 0, 1]}}}");
  Transform& a = root->Child(0).GetTransform();
  Transform& b = root->Child(1).GetTransform();
  Transform& g = b.GetObject().Child(0).GetTransform();
  const Ref<SceneObject> c = root->Child(2);
  // Reading works out the poses, here in an order unlike that of the children.
  EXPECT_THAT(g.Position(), IsAt({0, 1, 0}));
  EXPECT_THAT(c->GetTransform().Position(), IsAt({0, 0, 1}));
  EXPECT_THAT(a.Position(), IsAt({1, 0, 0}));

  root->GetTransform().SetPosition({5, 0, 0});
  EXPECT_THAT(a.Position(), IsAt({6, 0, 0}));
  EXPECT_THAT(c->GetTransform().Position(), IsAt({5, 0, 1}));
  EXPECT_THAT(g.Position(), IsAt({5, 1, 0}));

  a.SetParent(b);
  // Changing the parent keeps the world pose, and from here on a follows b and no longer the root
  // directly.
  EXPECT_THAT(a.Position(), IsAt({6, 0, 0}));
  b.SetPosition({5, 0, 2});
  EXPECT_THAT(a.Position(), IsAt({6, 0, 2}));

  Destroy(c);
  Step();
  ASSERT_FALSE(c);
  // A move after one of the children has died must pass it by. The offset of 2 that b was given
  // along z stays, so it shows in both results.
  root->GetTransform().SetPosition({0, 0, 0});
  EXPECT_THAT(a.Position(), IsAt({1, 0, 2}));
  EXPECT_THAT(g.Position(), IsAt({0, 1, 2}));
}

/// Notes each move of its object that it is told of, under its label.
class MoveWatcher : public Component {
 public:
  void Watch() { WatchTransform(); }

  std::string label;

 private:
  void OnTransformChanged() override { Journal::Note(label); }
};

// Only the components that watch are told, in their order on the object, and again only once the
// pose has been read since.
TEST_F(Scene, AMoveTellsTheWatchersBelowOnceUntilTheirPoseIsReadAgain) {
  const Ref<SceneObject> root = Spawn("{children: {A: {position: [1, 0, 0]}}}");
  SceneObject& a = root->Child(0);
  const Ref<MoveWatcher> early = a.AddComponent<MoveWatcher>();
  // Never asked to watch, so its label must not turn up in the journal.
  a.AddComponent<MoveWatcher>()->label = "idle";
  const Ref<MoveWatcher> late = a.AddComponent<MoveWatcher>();
  early->label = "early";
  late->label = "late";
  late->Watch();
  EXPECT_THAT(a.GetTransform().Position(), IsAt({1, 0, 0}));
  root->GetTransform().SetPosition({0, 2, 0});
  EXPECT_EQ(Journal::Take(), "late");

  early->Watch();
  early->Watch();
  root->GetTransform().SetPosition({0, 3, 0});
  // The watchers were told that the pose is out of date, and that stays true until it is read; the
  // next line reads it and so arms them again.
  EXPECT_EQ(Journal::Take(), "") << "nothing has read the pose since the last move";
  EXPECT_THAT(a.GetTransform().Position(), IsAt({1, 3, 0}));
  a.GetTransform().SetLocalPosition({0, 0, 0});
  // The order is that on the object, though late was the first to watch, and watching twice gives
  // early a single note.
  EXPECT_EQ(Journal::Take(), "early late");
}

TEST(Runtime, SingletonsEndInReverseOrderAndTheNextRunStartsAfresh) {
  // Static because the destructors of local classes cannot use the function's ordinary variables.
  static std::string ended;
  struct Older : Singleton<Older> {
    ~Older() override { ended += "older"; }
  };
  struct Younger : Singleton<Younger> {
    // Fetching the other one here completes it first, so it must be the last to end.
    Younger() { Older::I(); }
    ~Younger() override { ended += "younger "; }
  };
  {
    // The inner scope ends the engine, and its singletons with it, before the journal of endings
    // is compared.
    TestEngine engine;
    Younger::I();
    engine.Step();
  }
  EXPECT_EQ(std::exchange(ended, {}), "younger older");
  const TestEngine next;
  // Asks without creating it: a new engine must not inherit the singletons or the clock of the
  // last.
  EXPECT_FALSE(Younger::Exists());
  EXPECT_EQ(Time::Now(), 0);
}

}  // namespace
}  // namespace Engine
