/*
 * Moves one layer through its state graph and blends its clips into a pose. Time is counted in
 * clip lengths and runs on past 1, which lets transitions wait for several rounds. A fade keeps
 * two playbacks going, the state entered and the one left, and lasts while the time faded is below
 * its length. Parameters belong to the caller and are passed into each step.
 */
#include "Engine/Animation/LayerPlayer.h"

#include "Engine/Animation/AnimatorController.h"
#include "Engine/Core/Time.h"

namespace Engine {
namespace {

bool Holds(const AnimatorTransition::Condition& condition, float value) {
  using enum AnimatorTransition::Condition::Test;
  switch (condition.test) {
    case Greater:
      return value > condition.value;
    case Less:
      return value < condition.value;
    case Equal:
      return value == condition.value;
    case Unequal:
      return value != condition.value;
  }
  return false;
}

// A step covers its start but not its end, so a moment on the border of two steps counts once. For
// a loop, a moment of 0.25 lies between 1.2 and 1.3 because ceil(0.95) is 1 and ceil(1.05) is 2. A
// step over several rounds still reports it once.
bool Passes(const AnimationClip& clip, double moment, double from, double to) {
  if (clip.Loops()) return std::ceil(from - moment) != std::ceil(to - moment);
  return from <= moment && moment < to;
}

}  // namespace

LayerPlayer::LayerPlayer(const AnimatorController& controller, const StateGraph& graph)
    : _controller(&controller), _graph(&graph) {
  // Starts in the first state, so the graph must have one.
  Play(0, 0);
}

void LayerPlayer::Play(std::size_t state, double normalizedTime) {
  const AnimatorState& played = _graph->states[state];
  _current = {&played, &_controller->clips[played.clip], normalizedTime};
  // With both at zero no fade is running, which makes this a cut.
  _faded = 0;
  _fadeLength = 0;
}

bool LayerPlayer::Advance(float seconds, std::span<const float> parameters,
                          std::vector<std::string>& events) {
  // Both ends use the same parameters, so a changed offset does not itself pass events.
  const double from = _current.ClipTime(parameters);
  _current.Advance(seconds, parameters);
  const double to = _current.ClipTime(parameters);
  for (const AnimationClip::Event& event : _current.clip->Events()) {
    if (Passes(*_current.clip, event.time, from, to)) events.push_back(event.name);
  }

  // A clip that does not loop still needs the step that crosses its end: 0.98 to 1.05 counts as a
  // change, 1.05 to 1.12 does not. During a fade the answer is true, including the step that
  // completes it, so the final pose is shown.
  if (!IsFading()) return from != to && (_current.clip->Loops() || std::min(from, to) < 1);
  _previous.Advance(seconds, parameters);
  _faded += seconds;
  return true;
}

const AnimatorTransition* LayerPlayer::TakeTransition(std::span<const float> parameters) {
  const AnimatorTransition* transition = FindTransition(parameters);
  if (!transition) return nullptr;
  // Only two states are ever mixed: a fade that is cut short goes on from the one that shows more.
  if (_faded >= _fadeLength / 2) _previous = _current;
  // Play overwrites the current playback and clears the fade, so the state to fade from is saved
  // before it and the length set after it.
  Play(transition->to, 0);
  _fadeLength = transition->fade;
  return transition;
}

void LayerPlayer::Apply(std::span<const float> parameters, Pose& pose) const {
  if (!IsFading()) return _current.clip->Apply(_current.ClipTime(parameters), _graph->blend, pose);

  // Both clips start from the same copy of the layers below, and then the results are mixed. After
  // 0.1 of 0.4 seconds the new state has a weight of 0.25.
  Pose previous = pose;
  _previous.clip->Apply(_previous.ClipTime(parameters), _graph->blend, previous);
  _current.clip->Apply(_current.ClipTime(parameters), _graph->blend, pose);
  for (std::size_t i = 0; i < pose.size(); ++i) {
    pose[i] = LerpUnclamped(previous[i], pose[i], _faded / _fadeLength);
  }
}

bool LayerPlayer::IsDue(const AnimatorTransition& transition,
                        std::span<const float> parameters) const {
  // Tests the state's own time, without the offset parameter.
  if (transition.after && _current.time + Time::kTolerance < *transition.after) return false;
  return std::ranges::all_of(transition.conditions, [&](const auto& condition) {
    return Holds(condition, parameters[condition.parameter]);
  });
}

// The graph's `any` transitions come before the state's own, and within each list the earlier one
// wins.
const AnimatorTransition* LayerPlayer::FindTransition(std::span<const float> parameters) const {
  if (!State().isFinal) {
    for (const AnimatorTransition& transition : _graph->any) {
      // A condition that goes on holding would otherwise restart its state in every frame.
      const bool mayEnter = transition.hasTrigger || &_graph->states[transition.to] != &State();
      if (mayEnter && IsDue(transition, parameters)) return &transition;
    }
  }
  for (const AnimatorTransition& transition : State().transitions) {
    if (IsDue(transition, parameters)) return &transition;
  }
  return nullptr;
}

void LayerPlayer::Playback::Advance(float seconds, std::span<const float> parameters) {
  const float speed =
      state->speed * (state->speedParameter ? parameters[*state->speedParameter] : 1);
  // Half a second at speed 2 moves a clip of 4 seconds on by 0.25.
  time += static_cast<double>(seconds) * speed / clip->Length();
}

double LayerPlayer::Playback::ClipTime(std::span<const float> parameters) const {
  return time + (state->offsetParameter ? parameters[*state->offsetParameter] : 0);
}

}  // namespace Engine
