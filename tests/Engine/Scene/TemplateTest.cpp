/*
 * Writes small YAML templates into the test's content folder, loads them and checks the objects,
 * clones and errors that result. The fixture first writes Gun, then Tank, which nests Gun twice,
 * so the tests can build on both. A `Probe` component carries the fields whose values and
 * references are compared.
 */
#include "Engine/Support/EngineTest.h"
#include "Engine/Support/Probe.h"

namespace Engine {
namespace {

// Matches just the start of the message, so a case can leave out the rest, such as a list of known
// names or a parser's own wording.
auto FailsWith(const std::string& message) {
  return testing::ThrowsMessage<ContentError>(testing::StartsWith("content/" + message));
}

class Templates : public EngineTest {
 protected:
  Templates() {
    // `spawn` names Gun itself. That loads, because a field refers to a template without
    // containing it; Hen and Egg below fail because there the loop runs through a child.
    Write("Gun.yaml", R"(
components:
  Probe: {number: 1, mood: Angry, place: /Tip, spawn: Gun}
children:
  Tip: {position: [0, 0, 1]}
  Sight:
)");
    // Both children have a Tip, so a plain `Tip` in Tank is ambiguous. `Right` also drops its
    // Sight, which leaves it one child.
    Write("Tank.yaml", R"(
components:
  Probe: {other: Left, slots: [{target: Right/Tip, weight: 2}]}
children:
  Left: {template: Gun}
  Right:
    template: Gun
    components: {Probe: {number: 2, other: Left}}
    children: {Sight: remove}
)");
  }
};

TEST_F(Templates, ExtendNestAndOverride) {
  const Ref<SceneObject> tank = Spawn(R"(
extends: Tank
children:
  Right:
    children: {Tip: {position: [0, 0, 3]}}
)");
  const Ref<Probe> right = tank->FindChild("Right")->GetComponent<Probe>();
  EXPECT_EQ(right->number, 2);
  EXPECT_EQ(right->mood, Probe::Mood::Angry);
  EXPECT_EQ(right->spawn, Template::Load("Gun"));
  // `Left` must resolve to the new tank's own child, not to an object of another instance.
  EXPECT_EQ(right->other->GetObject().Parent(), tank);
  EXPECT_EQ(right->GetObject().ChildCount(), 1);
  // Gun puts Tip at z = 1 and the spawned text moves it to 3. `/Tip` finds the Tip under `Right`,
  // although `Left` has one too.
  EXPECT_THAT(right->place->Position(), IsAt({0, 0, 3}));
  EXPECT_EQ(tank->GetComponent<Probe>()->slots.at(0).target, tank->FindChild("Right/Tip"));
}

TEST_F(Templates, ACloneTakesLiveValuesAndKeepsReferencesThatLeaveIt) {
  const Ref<SceneObject> tank = Instantiate(Template::Load("Tank"));
  const Ref<Probe> right = tank->FindChild("Right")->GetComponent<Probe>();
  right->number = 7;
  // `Left` lies outside the cloned object, so `other` still points to the original. Tip lies
  // inside, so `place` points to the clone's copy: (0, 0, 1) moved by (5, 0, 0).
  const Ref<Probe> clone = Instantiate<Probe>(right->GetObject(), Vec3{5, 0, 0});
  EXPECT_EQ(clone->number, 7);
  EXPECT_EQ(clone->other, right->other);
  EXPECT_THAT(clone->place->Position(), IsAt({5, 0, 1}));
}

TEST_F(Templates, AMistakeNamesItsFileLineAndField) {
  // In YAML a `#` after a space begins a comment, so the color case has no value at all. The alias
  // case nests without end, and is stopped by a depth limit.
  const std::pair<std::string, std::string> cases[] = {
      {"components:\n  Prob:", "2: Prob: no such component"},
      {"components:\n  Probe:\n    numbr: 1", "3: numbr: no such field"},
      {"components:\n  Probe: {number: 1.5}", "2: number: expected a whole number"},
      {"components:\n  Probe: {mood: Sad}", "2: mood: \"Sad\" is not one of: Calm, Angry"},
      {"components:\n  Probe:\n    color: #ffffff", "3: color: expected a value"},
      {"components:\n  Probe: {other: Nobody}", "2: other: there is no object"},
      {"components:\n  Probe: {slots: [{weight: 1}]}", "2: slots: `target` is missing"},
      {"components:\n  Probe: {spawn: ../Gun}", "2: spawn: there is no content/../Gun.yaml"},
      {"extends: Gun\ncomponents: {Probe: {other: Tip}}", "2: other: Bad/Tip has no component"},
      {"extends: Tank\ncomponents: {Probe: {place: Tip}}", "2: place: \"Tip\" could be"},
      {"children:\n  A:\n  A:", "3: A: given twice"},
      {"scale: 1\npositon: [0, 0, 0]", "2: positon: no such field"},
      {"children: &self {A: {children: *self}}", "1: children: nested too deeply"},
      {"scale: [1,\n2}", "2: "},
  };
  for (int folder = 0; const auto& [text, message] : cases) {
    // A folder for each case keeps the paths distinct while the last part stays `Bad`, the name
    // the `Bad/Tip` message expects.
    const std::string path = fmt::format("{}/Bad", folder++);
    Write(path + ".yaml", text);
    EXPECT_THAT([&] { Template::Load(path); }, FailsWith(path + ".yaml:" + message));
  }

  Write("Hen.yaml", "extends: Egg");
  Write("Egg.yaml", "children:\n  Chick: {template: Hen}");
  EXPECT_THAT([] { Template::Load("Hen"); },
              FailsWith("Egg.yaml:2: template: Hen contains itself"));
}

TEST_F(Templates, APathThatLeavesTheContentLoadsNothing) {
  // One path is absolute; the other climbs out of the root and returns by the folder's name. Both
  // give an empty template instead of throwing, as a missing name does.
  const std::filesystem::path root = Content::I().Roots().front();
  EXPECT_FALSE(Template::Load((root / "Gun").string()));
  EXPECT_FALSE(Template::Load(("../" / root.filename() / "Gun").string()));
  EXPECT_FALSE(Instantiate(Template::Load("Missing")));
}

}  // namespace
}  // namespace Engine
