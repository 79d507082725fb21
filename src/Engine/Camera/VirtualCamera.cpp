/*
 * Keeps the enabled cameras in one shared list, picks the live one from it and moves them after
 * their targets. OnEnable appends a camera and OnDisable erases it, so Live can settle ties by
 * place in the list. TrackAll runs Track on each listed camera, and Track asks ShareOfTheWay how
 * much of the remaining way to cover in this frame.
 */
#include "Engine/Camera/VirtualCamera.h"

#include <vector>

#include "Engine/Core/Singleton.h"
#include "Engine/Core/Time.h"
#include "Engine/Scene/SceneObject.h"

namespace Engine {
namespace {

/// What is left of the way to a target after the damping time.
constexpr float kDampingRest = 0.01f;

struct ActiveCameras : Singleton<ActiveCameras> {
  std::vector<Ref<VirtualCamera>> inOrderOfActivation;
};

}  // namespace

REGISTER_COMPONENT(VirtualCamera);

Ref<VirtualCamera> VirtualCamera::Live() {
  Ref<VirtualCamera> live;
  for (const Ref<VirtualCamera>& camera : ActiveCameras::I().inOrderOfActivation) {
    if (!live || camera->_priority >= live->_priority) live = camera;
  }
  return live;
}

void VirtualCamera::Describe(Fields& fields) {
  fields("_priority", _priority);
  fields("_fieldOfView", _fieldOfView);
  fields("_blendTime", _blendTime);
  fields("_follow", _follow);
  fields("_followOffset", _followOffset);
  fields("_followDamping", _followDamping);
  fields("_lookAt", _lookAt);
  fields("_lookAtOffset", _lookAtOffset);
  fields("_lookAtDamping", _lookAtDamping);
}

Shot VirtualCamera::CurrentShot() const {
  return {GetTransform().Position(), GetTransform().Rotation(), _fieldOfView};
}

void VirtualCamera::TrackAll() {
  for (const Ref<VirtualCamera>& camera : ActiveCameras::I().inOrderOfActivation) {
    camera->Track();
  }
}

void VirtualCamera::OnEnable() {
  // A camera enabled again jumps to its targets instead of gliding from where it was left.
  _isTracking = false;
  ActiveCameras::I().inOrderOfActivation.emplace_back(this);
}

void VirtualCamera::OnDisable() {
  if (ActiveCameras::Exists()) std::erase(ActiveCameras::I().inOrderOfActivation, Ref(this));
}

void VirtualCamera::Track() {
  Transform& own = GetTransform();
  if (_follow) {
    const Vec3 goal = _follow->Position() + _followOffset;
    own.SetPosition(Lerp(own.Position(), goal, ShareOfTheWay(_followDamping)));
  }
  if (_lookAt) {
    // Reads the position after the follow step, so the camera aims from where it now stands.
    const Quat goal = LookRotation(_lookAt->Position() + _lookAtOffset - own.Position());
    own.SetRotation(Slerp(own.Rotation(), goal, ShareOfTheWay(_lookAtDamping)));
  }
  _isTracking = true;
}

float VirtualCamera::ShareOfTheWay(float damping) const {
  if (!_isTracking || damping <= 0) return 1;
  // The rest shrinks by a power of the elapsed time, so frame rate does not matter: with a damping
  // of 1, two frames of 0.5 s leave 0.1 * 0.1 = 0.01 of the way, as one frame of 1 s does.
  return 1 - std::pow(kDampingRest, Time::Delta() / damping);
}

}  // namespace Engine
