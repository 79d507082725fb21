/*
 * Stores local poses and works out world poses only on demand. The setters go through
 * `SetLocalPose`, which marks the transform and its fresh descendants stale. The next read of a
 * world pose calls `Refresh`, which brings the ancestors up to date first and then enters the
 * transform in its parent's list of fresh children. `MarkStale` walks that list, so the list and
 * the stale flags must change together.
 */
#include "Engine/Scene/Transform.h"

#include <utility>

#include "Engine/Scene/SceneObject.h"

namespace Engine {

void Transform::SetLocalPosition(Vec3 position) {
  SetLocalPose(position, _localRotation, _localScale);
}

void Transform::SetLocalRotation(Quat rotation) {
  SetLocalPose(_localPosition, rotation, _localScale);
}

void Transform::SetLocalScale(Vec3 scale) { SetLocalPose(_localPosition, _localRotation, scale); }

void Transform::SetLocalPose(Vec3 position, Quat rotation, Vec3 scale) {
  if (position == _localPosition && rotation == _localRotation && scale == _localScale) return;
  _localPosition = position;
  _localRotation = rotation;
  _localScale = scale;
  MarkStale();
}

void Transform::SetPosition(Vec3 position) {
  const Transform* parent = ParentOrNull();
  SetLocalPosition(parent ? parent->InverseTransformPoint(position) : position);
}

void Transform::SetRotation(Quat rotation) {
  const Transform* parent = ParentOrNull();
  SetLocalRotation(glm::normalize(parent ? Inverse(parent->Rotation()) * rotation : rotation));
}

void Transform::SetPositionAndRotation(Vec3 position, Quat rotation) {
  SetPosition(position);
  SetRotation(rotation);
}

// Undoes the ancestors from the top down, then its own position, rotation and scale in that order.
// With no turn, a position of 2 and a scale of 2, world 6 gives (6 - 2) / 2 = 2.
Vec3 Transform::InverseTransformPoint(Vec3 world) const {
  const Transform* parent = ParentOrNull();
  const Vec3 inParent = parent ? parent->InverseTransformPoint(world) : world;
  const Vec3 scaled = Inverse(_localRotation) * (inParent - _localPosition);
  return {Ratio(scaled.x, _localScale.x), Ratio(scaled.y, _localScale.y),
          Ratio(scaled.z, _localScale.z)};
}

Ref<Transform> Transform::Parent() const {
  const Ref<SceneObject> parent = GetObject().Parent();
  return parent ? Ref(parent->GetTransform()) : nullptr;
}

void Transform::SetParent(Ref<Transform> parent, bool keepWorldPose) {
  GetObject().SetParent(parent ? Ref(parent->GetObject()) : nullptr, keepWorldPose);
}

void Transform::LeaveFreshList() {
  // Only a `Refresh` under a parent sets this flag, so past this line the parent is not null.
  if (!std::exchange(_isListedFresh, false)) return;
  const Transform* parent = ParentOrNull();
  for (Transform** link = &parent->_firstFreshChild; *link; link = &(*link)->_nextFresh) {
    if (*link == this) {
      *link = std::exchange(_nextFresh, nullptr);
      return;
    }
  }
}

void Transform::FindWatchers() {
  _watchers.clear();
  for (const auto& component : GetObject()._components) {
    if (component->_watchesTransform) _watchers.push_back(component.get());
  }
}

void Transform::Refresh() const {
  _world = {Compose(_localPosition, _localRotation, _localScale), _localRotation, _localScale};
  if (const Transform* parent = ParentOrNull()) {
    const Pose& above = parent->WorldPose();
    _world = {above.matrix * _world.matrix, above.rotation * _localRotation,
              above.scale * _localScale};
    if (!std::exchange(_isListedFresh, true)) {
      _nextFresh = std::exchange(parent->_firstFreshChild, const_cast<Transform*>(this));
    }
  }
  _isStale = false;
}

void Transform::MarkStale() {
  // Everything below is stale already. Watchers are thus told once, and not again until the world
  // pose has been read.
  if (_isStale) return;
  _isStale = true;
  for (Transform* child = std::exchange(_firstFreshChild, nullptr); child;) {
    Transform& next = *child;
    // The link is read before the recursion, as a watcher there may read the pose and so list this
    // child anew.
    child = std::exchange(next._nextFresh, nullptr);
    next._isListedFresh = false;
    next.MarkStale();
  }
  for (Component* watcher : _watchers) {
    watcher->OnTransformChanged();
  }
}

}  // namespace Engine
