#pragma once

#include <functional>
#include <span>
#include <vector>

#include "Engine/Animation/Pose.h"
#include "Engine/Core/Ref.h"

namespace Engine {

class SceneObject;

/// The parts of one object that the channels of a controller move, and how they stood at rest.
class Rig {
 public:
  Rig() = default;
  /// Channels for parts or values that the object lacks are left out, so clips can be shared.
  Rig(SceneObject& root, std::span<const PoseChannel> channels);

  /// The pose in which no clip plays.
  const Pose& RestPose() const { return _restPose; }
  /// Writes only what differs from the last pose, so what no clip moves stays free for others.
  void Show(const Pose& pose);

 private:
  struct Joint {
    std::size_t channel;
    PoseChannel::Kind kind;
    Ref<SceneObject> part;
    Vec3 restVector;
    Quat restRotation;
    Vec4 shown;
    std::function<void(const Vec4&)> setValue;

    void Write(const Vec4& value) const;
  };

  std::vector<Joint> _joints;
  Pose _restPose;
};

}  // namespace Engine
