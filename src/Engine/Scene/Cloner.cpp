/*
 * Copies an object tree in two passes. `CloneStructure` first builds all objects and components
 * and pairs each original with its copy; `Clone` then copies the described fields, by which time
 * `CopyOf` can answer for the whole tree. The tables that link the passes are emptied before
 * `Clone` returns.
 */
#include "Engine/Scene/Cloner.h"

namespace Engine {

std::unique_ptr<SceneObject> Cloner::Clone(const SceneObject& original) {
  std::unique_ptr<SceneObject> clone = CloneStructure(original);
  for (const auto& [from, to] : _components) {
    _originalFields.Clear();
    _copyFields.Clear();
    from->Describe(_originalFields);
    to->Describe(_copyFields);
    _copyFields.CopyFrom(_originalFields, *this);
  }

  // Clearing just the used slots makes the cost follow the size of the tree, not of the table.
  for (const std::uint32_t slot : _usedSlots) {
    _copyBySlot[slot] = nullptr;
  }
  _usedSlots.clear();
  _components.clear();
  return clone;
}

std::unique_ptr<SceneObject> Cloner::CloneStructure(const SceneObject& original) {
  auto copy = std::make_unique<SceneObject>(original._name);
  copy->_layer = original._layer;
  copy->_isActiveSelf = original._isActiveSelf;
  const Transform& pose = original._transform;
  copy->_transform.SetLocalPose(pose.LocalPosition(), pose.LocalRotation(), pose.LocalScale());
  Pair(original, *copy);
  Pair(pose, copy->_transform);

  copy->_components.reserve(original._components.size());
  for (const auto& component : original._components) {
    Component& twin = copy->Attach(component->_factory);
    twin._isEnabled = component->_isEnabled;
    Pair(*component, twin);
    _components.emplace_back(component.get(), &twin);
  }
  copy->_children.reserve(original._children.size());
  for (const auto& child : original._children) {
    // A child that awaits destruction is left out, with all below it, and so has no pair.
    if (!child->_isDestroyRequested) copy->AddChild(CloneStructure(*child));
  }
  return copy;
}

void Cloner::Pair(const Lifetime& original, Lifetime& copy) {
  const std::uint32_t slot = original.GetIdentity().slot;
  // Grows to twice the slot plus one, so slot 10 gives 21 entries and nearby slots need no further
  // growth.
  if (slot >= _copyBySlot.size()) _copyBySlot.resize(2 * std::size_t{slot} + 1);
  _copyBySlot[slot] = &copy;
  _usedSlots.push_back(slot);
}

Lifetime* Cloner::CopyOf(Identity original) const {
  return original.slot < _copyBySlot.size() ? _copyBySlot[original.slot] : nullptr;
}

}  // namespace Engine
