#include "Engine/Camera/CameraDirector.h"

#include <glm/common.hpp>

#include "Engine/Core/Time.h"
#include "Engine/Render/Camera.h"
#include "Engine/Scene/SceneObject.h"

namespace Engine {

REGISTER_COMPONENT(CameraDirector);

void CameraDirector::Describe(Fields& fields) { fields("_blendTime", _blendTime); }

void CameraDirector::OnWake() {
  Every(Phase::Cameras, this, [this] { Direct(); });
}

void CameraDirector::Direct() {
  // The cameras are directed again when a scene changes; one kept across the load has its shot.
  if (std::exchange(_directedFrame, Time::FrameCount()) == Time::FrameCount()) return;
  VirtualCamera::TrackAll();
  const Ref<VirtualCamera> live = VirtualCamera::Live();
  if (!live) return;
  if (live != _live) SwitchTo(live);
  Show(_blend ? AdvanceBlend(live->CurrentShot()) : live->CurrentShot());
}

void CameraDirector::SwitchTo(const Ref<VirtualCamera>& camera) {
  // A blend that is cut short is left from the picture on screen, not from either of its ends.
  const Ref<VirtualCamera> source = _blend ? nullptr : _live;
  const float duration = camera->BlendTime().value_or(_blendTime);
  _blend.reset();
  if (_shown && duration > 0) _blend = Transition{source, *_shown, duration};
  _live = camera;
}

Shot CameraDirector::AdvanceBlend(const Shot& goal) {
  _blend->elapsed += Time::Delta();
  if (_blend->elapsed >= _blend->duration) {
    _blend.reset();
    return goal;
  }
  if (_blend->source) _blend->from = _blend->source->CurrentShot();
  return BlendShots(_blend->from, goal, glm::smoothstep(0.f, _blend->duration, _blend->elapsed));
}

void CameraDirector::Show(const Shot& shot) {
  _shown = shot;
  GetTransform().SetPositionAndRotation(shot.position, shot.rotation);
  if (const auto camera = GetComponent<Camera>()) camera->SetFieldOfView(shot.fieldOfView);
}

}  // namespace Engine
