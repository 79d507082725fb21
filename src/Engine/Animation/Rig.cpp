/*
 * Ties the channels of a controller to the parts of one object. Building a rig looks up each part
 * and records how it stands; Show then compares a pose with what was last shown and writes the
 * differences. Position, rotation and scale are written relative to the recorded rest, so the rig
 * must be built while the object is at rest.
 */
#include "Engine/Animation/Rig.h"

#include "Engine/Animation/Animatable.h"
#include "Engine/Scene/SceneObject.h"

namespace Engine {
namespace {

Ref<SceneObject> FindPart(SceneObject& root, const std::string& name) {
  // A dot is the object itself, and a name with a slash is looked up as a path.
  if (name == ".") return root;
  return name.find('/') == std::string::npos ? root.FindDescendant(name) : root.FindChild(name);
}

}  // namespace

// The rest pose has a place for each channel, also for those left out below, so that its indices
// match the controller's.
Rig::Rig(SceneObject& root, std::span<const PoseChannel> channels) : _restPose(channels.size()) {
  using enum PoseChannel::Kind;
  _joints.reserve(channels.size());
  for (std::size_t i = 0; i < channels.size(); ++i) {
    const PoseChannel& channel = channels[i];
    Joint joint{.channel = i, .kind = channel.kind, .part = FindPart(root, channel.part)};
    if (!joint.part) continue;

    const Transform& transform = joint.part->GetTransform();
    joint.restVector = channel.kind == Scale ? transform.LocalScale() : transform.LocalPosition();
    joint.restRotation = transform.LocalRotation();
    joint.shown = channel.Neutral();
    // Whether a part is active has no neutral value, so its present state serves as rest.
    if (channel.kind == Active) joint.shown = Vec4(joint.part->IsActiveSelf() ? 1 : 0);
    if (channel.kind == Value) {
      auto value = FindAnimatedValue(*joint.part, channel.name);
      if (!value) continue;
      joint.shown = value->current;
      joint.setValue = std::move(value->set);
    }
    _restPose[i] = joint.shown;
    _joints.push_back(std::move(joint));
  }
}

void Rig::Show(const Pose& pose) {
  for (Joint& joint : _joints) {
    const Vec4& value = pose[joint.channel];
    // The new value is recorded even when the part is gone.
    if (std::exchange(joint.shown, value) != value && joint.part) joint.Write(value);
  }
}

void Rig::Joint::Write(const Vec4& value) const {
  Transform& transform = part->GetTransform();
  switch (kind) {
    case PoseChannel::Kind::Position:
      // A rest of 2 and a value of 0.5 give 2.5 here; as a scale they would give 1.
      return transform.SetLocalPosition(restVector + Vec3(value));
    case PoseChannel::Kind::Rotation:
      return transform.SetLocalRotation(restRotation * Euler(value));
    case PoseChannel::Kind::Scale:
      return transform.SetLocalScale(restVector * Vec3(value));
    case PoseChannel::Kind::Active:
      // In an even fade from on to off, the part stays active up to the halfway point.
      return part->SetActive(value.x >= 0.5f);
    case PoseChannel::Kind::Value:
      return setValue(value);
  }
}

}  // namespace Engine
