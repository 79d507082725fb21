/*
 * Maintains the tree of objects and tells components about changes to it. Each parent owns its
 * children, so a move passes the owning pointer from `TakeFromParent` to `AddChild`. Activity
 * flows downwards: `RefreshActive` first settles the flags of the subtree and then syncs the
 * affected components. Hooks run within these calls and may change the tree again.
 */
#include "Engine/Scene/SceneObject.h"

#include <algorithm>

#include "Engine/Scene/World.h"

namespace Engine {

// The transform is a direct member and does not pass through `Attach`, so it gets its object here.
SceneObject::SceneObject(std::string name) : _name(std::move(name)) { _transform._object = this; }

std::string SceneObject::Path() const {
  const SceneObject* parent = ParentOrNull();
  return parent ? parent->Path() + "/" + _name : _name;
}

void SceneObject::SetLayer(Layer layer) {
  if (std::exchange(_layer, layer) == layer) return;
  for (const auto& component : _components) {
    component->OnLayerChanged();
  }
}

void SceneObject::SetLayerWithChildren(Layer layer) {
  SetLayer(layer);
  for (const auto& child : _children) {
    child->SetLayerWithChildren(layer);
  }
}

void SceneObject::SetActive(bool isActive) {
  if (std::exchange(_isActiveSelf, isActive) == isActive) return;
  RefreshActive();
  if (_parent) _parent->NotifyChildrenChanged();
}

void SceneObject::SetParent(Ref<SceneObject> parent, bool keepWorldPose) {
  SceneObject& target = parent ? *parent : World::I().Root();
  if (&target == _parent || _isDying) return;
  // Below itself, the object would be part of a ring that owns itself and hangs from no root.
  if (target.IsWithin(*this)) throw std::logic_error(Path() + " cannot be put below itself");

  // Read before the move, because afterwards the pose would be worked out from the new ancestors.
  const Transform::Pose world = _transform.WorldPose();
  SceneObject& former = *_parent;
  target.AddChild(TakeFromParent());
  _transform.MarkStale();
  if (keepWorldPose) {
    const Vec3 above = target._transform.WorldScale();
    _transform.SetPositionAndRotation(world.matrix[3], world.rotation);
    // The local scale is relative to the new parent: a world scale of 6 below a parent of scale 2
    // becomes 3.
    _transform.SetLocalScale({Ratio(world.scale.x, above.x), Ratio(world.scale.y, above.y),
                              Ratio(world.scale.z, above.z)});
  }

  // The list is gathered before any hook runs, so a hook that changes the hierarchy does not
  // disturb the loop.
  for (const Ref<Component>& component : GetComponentsInChildren<Component>(Search::All)) {
    if (component->_hasWoken) component->OnParentChanged();
  }
  // The new parent may differ from the old in activity, which can wake, enable or disable the
  // moved subtree.
  RefreshActive();
  former.NotifyChildrenChanged();
  target.NotifyChildrenChanged();
}

bool SceneObject::IsWithin(const SceneObject& ancestor) const {
  return this == &ancestor || (_parent && _parent->IsWithin(ancestor));
}

int SceneObject::SiblingIndex() const {
  if (!_parent) return 0;
  const auto& siblings = _parent->_children;
  // From the back, as the youngest objects are the likeliest to go.
  const auto found = std::find_if(siblings.rbegin(), siblings.rend(),
                                  [this](const auto& sibling) { return sibling.get() == this; });
  // Turns the reverse position into a forward index: of four siblings, the last is found at once,
  // giving 4 - 0 - 1 = 3.
  return static_cast<int>(siblings.rend() - found) - 1;
}

void SceneObject::SetSiblingIndex(int index) {
  if (!_parent) return;
  const auto from = _parent->_children.begin() + SiblingIndex();
  // The object is itself a child, so the count is at least 1 and the clamp has a valid range.
  const auto to = _parent->_children.begin() + std::clamp(index, 0, _parent->ChildCount() - 1);
  if (from == to) return;
  if (from < to) {
    // Moves one object and shifts those between by one place. From A B C D, index 0 to 2 gives B C
    // A D; the other branch takes D to index 1 as A D B C.
    std::rotate(from, from + 1, to + 1);
  } else {
    std::rotate(to, from, from + 1);
  }
  _parent->NotifyChildrenChanged();
}

std::vector<Ref<SceneObject>> SceneObject::Children() const {
  std::vector<Ref<SceneObject>> children;
  children.reserve(_children.size());
  for (const auto& child : _children) {
    children.emplace_back(*child);
  }
  return children;
}

Ref<SceneObject> SceneObject::FindChild(std::string_view path) const {
  const std::size_t slash = path.find('/');
  for (const auto& child : _children) {
    if (child->_name != path.substr(0, slash)) continue;
    // Only the first child of a matching name is entered. If it lacks the rest of the path, a
    // later sibling of the same name is not tried.
    return slash == std::string_view::npos ? Ref(*child) : child->FindChild(path.substr(slash + 1));
  }
  return nullptr;
}

Ref<SceneObject> SceneObject::FindDescendant(std::string_view name) const {
  for (const auto& child : _children) {
    // Each child's subtree is searched before the next sibling, so a deep match can precede a
    // direct child.
    if (child->_name == name) return *child;
    if (Ref<SceneObject> found = child->FindDescendant(name)) return found;
  }
  return nullptr;
}

Component& SceneObject::Attach(Component::Factory factory) {
  Component& component = *_components.emplace_back(factory());
  component._object = this;
  // Kept so that `Cloner` can make another component of the same class.
  component._factory = factory;
  return component;
}

SceneObject& SceneObject::AddChild(std::unique_ptr<SceneObject> child) {
  child->_parent = this;
  // Top-level objects get no parent transform, although their `_parent` is the world object.
  child->_transform._parent = _isWorld ? nullptr : &_transform;
  return *_children.emplace_back(std::move(child));
}

std::unique_ptr<SceneObject> SceneObject::TakeFromParent() {
  _transform.LeaveFreshList();
  const auto place = _parent->_children.begin() + SiblingIndex();
  // Ownership is taken out first, as erasing the filled place would destroy the object.
  std::unique_ptr<SceneObject> self = std::move(*place);
  std::exchange(_parent, nullptr)->_children.erase(place);
  _transform._parent = nullptr;
  return self;
}

void SceneObject::RefreshActive() {
  // Plain pointers are safe here: whatever the hooks destroy lasts to the end of the frame.
  std::vector<Component*> affected;
  // All flags are final before the first hook, so no hook sees a half-updated subtree.
  UpdateActiveFlags(affected);
  for (Component* component : affected) {
    component->SyncState();
  }
}

void SceneObject::UpdateActiveFlags(std::vector<Component*>& affected) {
  // An object without a parent is inactive whatever its own flag says, so a detached tree runs no
  // hooks.
  const bool isActive = _isActiveSelf && _parent && _parent->_isActiveInHierarchy;
  // What lies below depends on this flag and its own, so an unchanged result ends the descent.
  if (std::exchange(_isActiveInHierarchy, isActive) == isActive) return;
  affected.push_back(&_transform);
  for (const auto& component : _components) {
    affected.push_back(component.get());
  }
  for (const auto& child : _children) {
    child->UpdateActiveFlags(affected);
  }
}

void SceneObject::NotifyChildrenChanged() {
  // By index, as a hook may add components.
  for (std::size_t i = 0; i < _components.size(); ++i) {
    // Refers to the component, not to its pointer in the vector, which may move when a hook adds
    // another.
    Component& component = *_components[i];
    if (component._hasWoken && !component._isDying) component.OnChildrenChanged();
  }
}

}  // namespace Engine
