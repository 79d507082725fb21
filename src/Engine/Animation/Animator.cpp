/*
 * Drives a controller's layers once per update and shows the result through the rig. Each update
 * advances the layers, lets them take transitions, poses the parts and then emits the events
 * passed. A stale flag gathers whatever may have changed the pose, so posing is skipped while
 * nothing moves. With visual-only animators the posing waits until just before drawing, when a
 * camera sees them.
 */
#include "Engine/Animation/Animator.h"

#include "Engine/Render/Graphics.h"
#include "Engine/Scene/SceneObject.h"

namespace Engine {

REGISTER_COMPONENT(Animator);

void Animator::Describe(Fields& fields) {
  fields("controller", _controller);
  fields("clock", _clock);
  fields("speed", _speed);
  fields("visualOnly", _isVisualOnly);
  fields("radius", _radius);
}

void Animator::SetController(Resource<AnimatorController> controller) {
  if (controller == _controller) return;
  // The new rig takes the parts as it finds them for their rest, so they must first be put back;
  // otherwise the old clip's pose would become the new rest.
  _rig.Show(_rig.RestPose());
  const auto oldController = std::exchange(_controller, std::move(controller));
  const auto oldParameters = std::exchange(_parameters, {});
  // Bind returns early while there are layers, so they must be emptied before it is called.
  const auto oldLayers = std::exchange(_layers, {});
  _rig = {};
  Bind();

  for (std::size_t i = 0; i < oldParameters.size(); ++i) {
    SetFloat(oldController->parameters[i].name, oldParameters[i]);
  }
  // The old players point into the old controller, which `oldController` keeps alive until here.
  // Names that the new one lacks are dropped by Play, and a running fade is not carried over.
  for (const LayerPlayer& layer : oldLayers) {
    Play(layer.State().name, LayerIndex(layer.Graph().name),
         static_cast<float>(layer.NormalizedTime()));
  }
  if (!_isVisualOnly) ShowPose();
}

void Animator::SetFloat(std::string_view name, float value) {
  Bind();
  if (!_controller) return;
  if (const auto index = FindNamed(_controller->parameters, name)) _parameters[*index] = value;
}

int Animator::LayerIndex(std::string_view name) const {
  const auto index = _controller ? FindNamed(_controller->layers, name) : std::nullopt;
  return index ? static_cast<int>(*index) : -1;
}

bool Animator::HasState(std::string_view state, int layer) const {
  if (!_controller || layer < 0 || layer >= std::ssize(_controller->layers)) return false;
  return FindNamed(_controller->layers[layer].states, state).has_value();
}

void Animator::Play(std::string_view state, int layer, float normalizedTime) {
  if (!HasState(state, layer)) return;
  // HasState has ruled out a missing controller, a bad layer and an unknown name, so the lookup
  // below always finds its state.
  Bind();
  _layers[layer].Play(*FindNamed(_controller->layers[layer].states, state), normalizedTime);
  _isPoseStale = true;
}

Animator::StateInfo Animator::CurrentState(int layer) const {
  if (layer < 0 || layer >= std::ssize(_layers)) return {};
  const LayerPlayer& player = _layers[layer];
  return {player.State().name, player.State().hash, static_cast<float>(player.NormalizedTime())};
}

void Animator::OnWake() {
  Bind();
  Every(Phase::Animators, this, [this] { Update(); });
  if (_isVisualOnly) Graphics::I().OnBeforeDraw.Subscribe(this, [this] { ShowPoseIfSeen(); });
}

void Animator::OnEnable() {
  // It may be drawn before its first update.
  if (!_isVisualOnly) ShowPose();
}

void Animator::Bind() {
  // Layers exist exactly when a controller is bound, since each controller has at least its base
  // layer. Repeated calls therefore cost nothing and keep the state.
  if (!_controller || !_layers.empty()) return;
  _parameters.resize(_controller->parameters.size());
  for (const StateGraph& graph : _controller->layers) {
    _layers.emplace_back(*_controller, graph);
  }
  _rig = Rig(GetObject(), _controller->channels);
  _isPoseStale = true;
}

void Animator::Update() {
  const float seconds = Time::Delta(_clock) * _speed;
  std::vector<std::string> events;
  for (LayerPlayer& layer : _layers) {
    // `|=` does not short-circuit, so each layer advances even when the pose is already stale.
    _isPoseStale |= layer.Advance(seconds, _parameters, events);
  }
  TakeTransitions();
  if (!_isVisualOnly) ShowPose();
  // Sent last and from a local list, so a handler may play a state or change the controller
  // without disturbing the loop over the layers.
  for (const std::string& event : events) {
    _onEvent.Emit(event);
  }
}

void Animator::TakeTransitions() {
  std::vector<std::size_t> usedTriggers;  // Reset last, so that every layer can answer one.
  for (LayerPlayer& layer : _layers) {
    const AnimatorTransition* taken = layer.TakeTransition(_parameters);
    if (!taken) continue;
    _isPoseStale = true;
    for (const auto& condition : taken->conditions) {
      const ParameterType type = _controller->parameters[condition.parameter].type;
      if (type == ParameterType::Trigger) usedTriggers.push_back(condition.parameter);
    }
  }
  // Triggers of transitions that were not taken are left set.
  for (const std::size_t trigger : usedTriggers) {
    _parameters[trigger] = 0;
  }
}

void Animator::ShowPose() {
  if (!std::exchange(_isPoseStale, false)) return;
  // Starting from rest each time lets channels that no current clip moves fall back to it. The
  // layers then go on in order, later ones over earlier ones.
  _pose = _rig.RestPose();
  for (const LayerPlayer& layer : _layers) {
    layer.Apply(_parameters, _pose);
  }
  _rig.Show(_pose);
}

void Animator::ShowPoseIfSeen() {
  // While unseen the flag stays set, so the pose is made up in the first frame in which a camera
  // sees the object.
  if (!_isPoseStale || !IsActiveAndEnabled()) return;
  const Vec3 center = GetTransform().Position();
  // A mirrored object has a negative scale, which would swap the corners of the box without `abs`.
  // A scale of (2, 1, 1) and a radius of 3 reach (6, 3, 3).
  const Vec3 reach = glm::abs(GetTransform().WorldScale()) * _radius;
  if (Graphics::I().AnyCameraSees({center - reach, center + reach}, GetObject().GetLayer())) {
    ShowPose();
  }
}

}  // namespace Engine
