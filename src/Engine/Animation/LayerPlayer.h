#pragma once

#include <span>
#include <string>
#include <vector>

#include "Engine/Animation/StateGraph.h"

namespace Engine {

struct AnimatorController;

/// Where one animator is in one layer: its state, its time, and the state it is fading from.
class LayerPlayer {
 public:
  /// The controller must outlive the player.
  LayerPlayer(const AnimatorController& controller, const StateGraph& graph);

  const StateGraph& Graph() const { return *_graph; }
  const AnimatorState& State() const { return *_current.state; }
  double NormalizedTime() const { return _current.time; }

  void Play(std::size_t state, double normalizedTime);
  /// Lets time pass and adds the events passed to `events`. False when the pose stays as it was.
  bool Advance(float seconds, std::span<const float> parameters, std::vector<std::string>& events);
  /// Takes the first transition that is due, and returns it.
  const AnimatorTransition* TakeTransition(std::span<const float> parameters);
  void Apply(std::span<const float> parameters, Pose& pose) const;

 private:
  struct Playback {
    const AnimatorState* state = nullptr;
    const AnimationClip* clip = nullptr;
    double time = 0;

    void Advance(float seconds, std::span<const float> parameters);
    double ClipTime(std::span<const float> parameters) const;
  };

  bool IsFading() const { return _faded < _fadeLength; }
  bool IsDue(const AnimatorTransition& transition, std::span<const float> parameters) const;
  const AnimatorTransition* FindTransition(std::span<const float> parameters) const;

  const AnimatorController* _controller;
  const StateGraph* _graph;
  Playback _current;
  Playback _previous;
  float _faded = 0;
  float _fadeLength = 0;
};

}  // namespace Engine
