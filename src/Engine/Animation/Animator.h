#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Engine/Animation/AnimatorController.h"
#include "Engine/Animation/LayerPlayer.h"
#include "Engine/Animation/Rig.h"
#include "Engine/Core/Time.h"
#include "Engine/Reactive/Subject.h"
#include "Engine/Scene/Component.h"

namespace Engine {

/// Plays a controller's clips on its object and the parts below it. While inactive it stands still
/// and keeps its state. Parameters and states that the controller lacks are ignored, so one piece
/// of code can drive bodies that can do more or less.
class Animator : public Component {
 public:
  /// What a layer is playing.
  struct StateInfo {
    std::string_view name;
    int hash = 0;              ///< `StateHash` of its layer's name and its own.
    float normalizedTime = 0;  ///< Runs on past 1, whether the clip loops or not.
  };

  void Describe(Fields& fields) override;

  const Resource<AnimatorController>& Controller() const { return _controller; }
  /// Parameters, and each layer's state and time, carry over where the names are the same.
  void SetController(Resource<AnimatorController> controller);

  void SetFloat(std::string_view name, float value);
  void SetInt(std::string_view name, int value) { SetFloat(name, static_cast<float>(value)); }
  void SetBool(std::string_view name, bool value) { SetFloat(name, value ? 1 : 0); }
  /// It stays set until a transition uses it.
  void SetTrigger(std::string_view name) { SetBool(name, true); }

  void SetSpeed(float speed) { _speed = speed; }
  void SetClock(Clock clock) { _clock = clock; }

  /// -1 for an unknown name. The first layer is "Base".
  int LayerIndex(std::string_view name) const;
  bool HasState(std::string_view state, int layer = 0) const;
  /// Cuts to a state at once, also to the current one.
  void Play(std::string_view state, int layer = 0, float normalizedTime = 0);
  /// During a cross-fade, the state being entered. Empty for an unknown layer.
  StateInfo CurrentState(int layer = 0) const;

  /// The names of the clips' events as they are passed.
  const Subject<std::string>& OnEvent() const { return _onEvent; }

 protected:
  void OnWake() override;
  void OnEnable() override;

 private:
  /// Takes up the controller. It is due at wake, or sooner when a neighbour that woke first calls.
  void Bind();
  void Update();
  void TakeTransitions();
  void ShowPose();
  void ShowPoseIfSeen();

  Resource<AnimatorController> _controller;
  Clock _clock = Clock::Game;
  float _speed = 1;
  /// Nothing in the game depends on where the parts are, so they are posed only to be drawn.
  bool _isVisualOnly = false;
  /// How far the parts reach from the object, to tell whether a camera sees them.
  float _radius = 3;

  std::vector<float> _parameters;
  std::vector<LayerPlayer> _layers;
  Rig _rig;
  Pose _pose;
  bool _isPoseStale = true;
  Subject<std::string> _onEvent;
};

}  // namespace Engine
