#pragma once

#include <optional>

#include "Engine/Camera/Shot.h"
#include "Engine/Scene/Component.h"

namespace Engine {

/// A point of view that the `CameraDirector` may show. It is wherever its transform is, which it
/// moves itself only when it has a target to follow or to look at.
class VirtualCamera : public Component {
 public:
  /// The active one of highest priority; on a tie, the one activated last. Empty if none is active.
  static Ref<VirtualCamera> Live();

  void Describe(Fields& fields) override;

  void SetPriority(int priority) { _priority = priority; }
  /// Vertical, in degrees.
  float FieldOfView() const { return _fieldOfView; }
  void SetFieldOfView(float degrees) { _fieldOfView = degrees; }
  /// How long a blend to this camera takes, if not as long as the director's.
  std::optional<float> BlendTime() const { return _blendTime; }

  void SetFollow(Ref<Transform> target) { _follow = target; }
  void SetLookAt(Ref<Transform> target) { _lookAt = target; }

  Shot CurrentShot() const;

 private:
  friend class CameraDirector;

  /// Moves every active camera after its targets.
  static void TrackAll();

  void OnEnable() override;
  void OnDisable() override;
  void Track();
  float ShareOfTheWay(float damping) const;

  int _priority = 0;
  float _fieldOfView = 36;
  std::optional<float> _blendTime;
  Ref<Transform> _follow;
  Vec3 _followOffset;
  float _followDamping = 0;
  Ref<Transform> _lookAt;
  Vec3 _lookAtOffset;
  float _lookAtDamping = 0;
  /// False until its first frame, in which it jumps to its targets.
  bool _isTracking = false;
};

}  // namespace Engine
