#pragma once

#include <vector>

#include "Engine/Core/Math.h"
#include "Engine/Scene/Component.h"

namespace Engine {

/// Where a scene object stands. Every object has exactly one. The world pose is worked out when
/// it is asked for, and kept until something moves.
class Transform final : public Component {
 public:
  Vec3 LocalPosition() const { return _localPosition; }
  Quat LocalRotation() const { return _localRotation; }
  Vec3 LocalEulerAngles() const { return ToEuler(_localRotation); }
  Vec3 LocalScale() const { return _localScale; }
  void SetLocalPosition(Vec3 position);
  void SetLocalRotation(Quat rotation);
  void SetLocalEulerAngles(Vec3 degrees) { SetLocalRotation(Euler(degrees)); }
  void SetLocalScale(Vec3 scale);
  void SetLocalScale(float scale) { SetLocalScale(Vec3(scale)); }
  void SetLocalPose(Vec3 position, Quat rotation, Vec3 scale);

  Vec3 Position() const { return LocalToWorld()[3]; }
  Quat Rotation() const { return WorldPose().rotation; }
  Vec3 EulerAngles() const { return ToEuler(Rotation()); }
  /// The product of the scales up the hierarchy; not exact under a turned, unevenly scaled parent.
  Vec3 WorldScale() const { return WorldPose().scale; }
  void SetPosition(Vec3 position);
  void SetRotation(Quat rotation);
  void SetEulerAngles(Vec3 degrees) { SetRotation(Euler(degrees)); }
  void SetPositionAndRotation(Vec3 position, Quat rotation);
  void LookAt(Vec3 point, Vec3 up = kUp) { SetRotation(LookRotation(point - Position(), up)); }

  Vec3 Right() const { return Rotation() * kRight; }
  Vec3 Up() const { return Rotation() * kUp; }
  Vec3 Forward() const { return Rotation() * kForward; }

  const Mat4& LocalToWorld() const { return WorldPose().matrix; }
  Vec3 TransformPoint(Vec3 local) const { return LocalToWorld() * Vec4(local, 1); }
  /// An axis that is scaled to nothing gives 0.
  Vec3 InverseTransformPoint(Vec3 world) const;
  Vec3 InverseTransformDirection(Vec3 world) const { return Inverse(Rotation()) * world; }

  /// Empty at the top level of the scene.
  Ref<Transform> Parent() const;
  /// See `SceneObject::SetParent`.
  void SetParent(Ref<Transform> parent, bool keepWorldPose = true);

 private:
  friend class Component;
  friend class SceneObject;

  struct Pose {
    Mat4 matrix;
    Quat rotation;
    Vec3 scale;
  };

  const Pose& WorldPose() const {
    if (_isStale) Refresh();
    return _world;
  }
  const Transform* ParentOrNull() const { return _parent; }
  void Refresh() const;
  void MarkStale();
  /// Takes it off its parent's list of fresh children, before it leaves that parent.
  void LeaveFreshList();
  /// Lists the components of its object that have asked to hear of moves, in their order there.
  void FindWatchers();

  // What a refresh reads and writes fills three cache lines, and a move reads only the third: in a
  // crowd, thousands of these are visited in every frame.
  alignas(64) mutable Pose _world;
  Vec3 _localPosition;
  Quat _localRotation;
  Vec3 _localScale{1};
  /// When set, it is also set on every descendant.
  mutable bool _isStale = true;
  /// Whether it is on its parent's list, which it is while it is fresh.
  mutable bool _isListedFresh = false;
  /// Its parent's, kept by the object; null at the top level of the scene.
  Transform* _parent = nullptr;
  /// The children that are not stale, so that a move visits only those that it makes stale.
  mutable Transform* _firstFreshChild = nullptr;
  mutable Transform* _nextFresh = nullptr;
  /// Told of every move, so that a move touches no other component of the object.
  std::vector<Component*> _watchers;
};

}  // namespace Engine
