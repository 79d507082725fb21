/*
 * Tests the state machine through small states that append their exits and entries to one shared
 * string. The fixture builds a state object for each listed light, ties it to the machine and
 * passes the string as the model. Since entry and exit write in the order they run, comparing the
 * whole string at the end checks which changes happened and in what order.
 */
#include "Engine/Support/EngineTest.h"
#include "InGame/Common/StateMachine.h"

namespace Ravelin::InGame {
namespace {

enum class Light { None, Red, Amber, Green, Blue };

/// Writes what happens to it into its model. Amber moves on by itself; Green refuses Amber.
class LightState : public BaseState<Light> {
 public:
  void Init(Scope*, std::shared_ptr<std::string> log) { _log = std::move(log); }
  Light State() const override { return light; }
  bool CanTransitionTo(Light next) const override {
    return light != Light::Green || next != Light::Amber;
  }
  void OnExit() override { *_log += fmt::format("-{}", EnumName(light)); }
  void OnEnter() override {
    *_log += fmt::format("+{}", EnumName(light));
    // Asks for the next change from inside an entry, after the entry has been logged, so the
    // string shows whether nested changes keep their order.
    if (light == Light::Amber) machine->ChangeState(Light::Green);
  }

  Light light = Light::None;
  StateMachine<LightState>* machine = nullptr;

 private:
  std::shared_ptr<std::string> _log;
};

class StateMachineTest : public EngineTest {
 protected:
  void Init(Light initial, std::initializer_list<Light> lights) {
    std::vector<Ref<LightState>> states;
    for (const Light light : lights) {
      states.push_back(CreateObject("State")->AddComponent<LightState>());
      states.back()->light = light;
      // Must be set before the machine's Init, because entering Amber uses this pointer.
      states.back()->machine = &machine;
    }
    machine.Init(&scope, log, initial, states);
  }

  StateMachine<LightState> machine;
  std::shared_ptr<std::string> log = std::make_shared<std::string>();
};

TEST_F(StateMachineTest, IgnoresEarlyRepeatedAndRefusedRequestsAndNestsChanges) {
  machine.ChangeState(Light::Green);
  Init(Light::Red, {Light::Red, Light::Amber, Light::Green});
  // This second Init leaves no mark: the machine stays in Red with its first states, so the
  // request for Red below is a repeat.
  Init(Light::Green, {});
  machine.ChangeState(Light::Red);
  machine.ChangeState(Light::Amber);
  machine.ChangeState(Light::Amber);
  EXPECT_THROW(machine.ChangeState(Light::Blue), std::logic_error);
  // One request for Amber gives "-Red+Amber" and, nested in it, "-Amber+Green". The second is
  // refused by Green and adds nothing, and neither does the throwing request for Blue.
  EXPECT_EQ(*log, "+Red-Red+Amber-Amber+Green");
  EXPECT_EQ(machine.CurrentType(), Light::Green);
}

TEST_F(StateMachineTest, RefusesTwoStatesOfOneType) {
  EXPECT_THROW(Init(Light::Red, {Light::Red, Light::Red}), std::logic_error);
  EXPECT_EQ(machine.CurrentType(), Light::None);
}

}  // namespace
}  // namespace Ravelin::InGame
