/*
 * Turns the written form of an animation layer into a StateGraph that refers to states, clips and
 * parameters by index. ReadLayer takes a layer's fields and passes its states to ReadGraph, which
 * adds them all by name before it reads what each contains, so that a transition can lead to a
 * state further down. The controller's clips and parameters must be filled in beforehand, because
 * names are looked up there at once.
 */
#include "Engine/Animation/StateGraphReader.h"

#include <array>
#include <sstream>

#include "Engine/Animation/AnimatorController.h"
#include "Engine/Resources/Fields.h"

namespace Engine {
namespace {

constexpr float kDefaultFade = 0.1f;
/// In the order of `AnimatorTransition::Condition::Test`.
constexpr std::array<std::string_view, 4> kTestSigns{">", "<", "==", "!="};

template <class T>
std::size_t Require(const std::vector<T>& entries, const std::string& name, const char* what,
                    const Data& blamed) {
  const auto index = FindNamed(entries, name);
  // Fail must not return, since the index is used unchecked right after it.
  if (!index) blamed.Fail(std::string("there is no ") + what + " \"" + name + "\"");
  return *index;
}

template <class T>
std::optional<std::size_t> ReadName(const Data& name, const std::vector<T>& entries,
                                    const char* what) {
  if (name.IsNull()) return std::nullopt;
  return Require(entries, name.Text(), what, name);
}

/// The items of a list, or a lone value as if it were a list of one.
std::span<const Data> OneOrMore(const Data& data) {
  // The span of one points at the argument itself, which therefore has to outlive the loop over
  // it.
  return data.IsList() || data.IsNull() ? data.Items() : std::span(&data, 1);
}

}  // namespace

StateGraph StateGraphReader::ReadGraph(std::string name, std::span<const Data> states,
                                       const Data& any) const {
  StateGraph graph{.name = std::move(name)};
  const auto addState = [&](const std::string& stateName) {
    // A state gets the clip of its own name, or clip 0 if there is none, until ReadState finds
    // another one written.
    graph.states.push_back({.name = stateName,
                            .hash = StateHash(graph.name, stateName),
                            .clip = FindNamed(_controller.clips, stateName).value_or(0)});
  };
  for (const Data& state : states) {
    addState(state.Key());
  }
  // Clip 0, the fallback above, gets no state of its own: three clips yield two states.
  for (std::size_t i = 1; states.empty() && i < _controller.clips.size(); ++i) {
    addState(_controller.clips[i].name);
  }

  // From here on the list of states no longer grows, so the reference given to ReadState stays
  // valid while transitions search the same graph.
  for (std::size_t i = 0; i < states.size(); ++i) {
    ReadState(states[i], graph, graph.states[i]);
  }
  for (const Data& transition : OneOrMore(any)) {
    graph.any.push_back(ReadTransition(transition, graph));
  }
  return graph;
}

StateGraph StateGraphReader::ReadLayer(const Data& layer) const {
  LayerBlend blend = LayerBlend::Override;
  Data states, any;
  Fields fields;
  fields("blend", blend);
  fields.Required("states", states);
  fields("any", any);
  fields.Read(layer, layer.Entries());
  // ReadGraph would take an empty list as a wish for states made from the clips.
  if (states.Entries().empty()) layer.Fail("a layer needs a state");

  StateGraph graph = ReadGraph(layer.Key(), states.Entries(), any);
  graph.blend = blend;
  return graph;
}

void StateGraphReader::ReadState(const Data& data, const StateGraph& graph,
                                 AnimatorState& state) const {
  Data clip, speedBy, offsetBy, transitions;
  Fields fields;
  fields("clip", clip);
  fields("speed", state.speed);
  fields("speedBy", speedBy);
  fields("offsetBy", offsetBy);
  fields("final", state.isFinal);
  fields("next", transitions);
  fields.Read(data, data.Entries());

  state.clip = ReadName(clip, _controller.clips, "clip").value_or(state.clip);
  state.speedParameter = ReadName(speedBy, _controller.parameters, "parameter");
  state.offsetParameter = ReadName(offsetBy, _controller.parameters, "parameter");
  for (const Data& transition : OneOrMore(transitions)) {
    state.transitions.push_back(ReadTransition(transition, graph));
  }
}

AnimatorTransition StateGraphReader::ReadTransition(const Data& data,
                                                    const StateGraph& graph) const {
  AnimatorTransition transition{.fade = kDefaultFade};
  // In the short form the data is itself the name of the target state; only a map replaces it.
  Data to = data;
  Data conditions;
  if (data.IsMap()) {
    Fields fields;
    fields.Required("to", to);
    fields("when", conditions);
    fields("after", transition.after);
    fields("fade", transition.fade);
    fields.Read(data, data.Entries());
  }

  transition.to = Require(graph.states, to.Text(), "state", to);
  for (const Data& written : OneOrMore(conditions)) {
    const auto& condition = transition.conditions.emplace_back(ReadCondition(written));
    const ParameterType type = _controller.parameters[condition.parameter].type;
    transition.hasTrigger |= type == ParameterType::Trigger;
  }
  // A bare state name, for example, has neither conditions nor a time and ends up with 1 here.
  if (transition.conditions.empty() && !transition.after) transition.after = 1;
  return transition;
}

// Splits the text at white space. "Velocity > 0.1" finds its sign at index 0 of kTestSigns, which
// is cast to the test, and stores 0.1 as the value. A lone "Jump" keeps the default test and value
// of Condition, while "not" changes only the test.
AnimatorTransition::Condition StateGraphReader::ReadCondition(const Data& data) const {
  using Test = AnimatorTransition::Condition::Test;
  AnimatorTransition::Condition condition;
  std::istringstream words(data.Text());
  std::string name, sign, excess;
  words >> name;
  if (name == "not") {
    condition.test = Test::Equal;
    words >> name;
  } else if (words >> sign) {
    const auto found = std::ranges::find(kTestSigns, sign);
    // A failed read of the number also blocks the read of excess below, so the sign is put there
    // to trigger the error.
    if (found == kTestSigns.end() || !(words >> condition.value)) excess = sign;
    condition.test = static_cast<Test>(found - kTestSigns.begin());
  }
  if (!excess.empty() || words >> excess) {
    data.Fail(R"(expected a condition such as "Jump", "not IsDigging" or "Velocity > 0.1")");
  }
  condition.parameter = Require(_controller.parameters, name, "parameter", data);
  return condition;
}

}  // namespace Engine
