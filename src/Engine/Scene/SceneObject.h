#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Reactive/Subject.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Layers.h"
#include "Engine/Scene/Transform.h"

namespace Engine {

/// Whether a search also enters inactive objects.
enum class Search { Active, All };

/// A named thing in the scene: a transform, components and children. It belongs to its parent; all
/// others hold it through a `Ref`. World.h makes and destroys them.
class SceneObject final : public Lifetime, public SceneHeapAllocated {
 public:
  explicit SceneObject(std::string name);

  const std::string& Name() const { return _name; }
  void SetName(std::string name) { _name = std::move(name); }
  /// The names from the top level down to here, joined by "/".
  std::string Path() const;

  Layer GetLayer() const { return _layer; }
  void SetLayer(Layer layer);
  void SetLayerWithChildren(Layer layer);

  Transform& GetTransform() const { return _transform; }

  /// Its own flag, whatever those of its ancestors say.
  bool IsActiveSelf() const { return _isActiveSelf; }
  bool IsActiveInHierarchy() const { return _isActiveInHierarchy; }
  /// Runs the hooks of everything that it changes, at once and depth first.
  void SetActive(bool isActive);

  /// Emitted after the destroy hooks of its components.
  const Subject<>& OnDestroyed() const { return _onDestroyed; }

  /// Empty at the top level of the scene.
  Ref<SceneObject> Parent() const { return ParentOrNull(); }
  /// Makes it the last child of `parent`, or moves it to the top level when that is empty.
  void SetParent(Ref<SceneObject> parent, bool keepWorldPose = true);
  /// True also for the object itself.
  bool IsWithin(const SceneObject& ancestor) const;
  int SiblingIndex() const;
  /// The index is clamped.
  void SetSiblingIndex(int index);

  int ChildCount() const { return static_cast<int>(_children.size()); }
  SceneObject& Child(int index) const { return *_children.at(static_cast<std::size_t>(index)); }
  /// A copy, which is safe to loop over while the hierarchy changes.
  std::vector<Ref<SceneObject>> Children() const;
  /// Follows a path of names such as "Body/Arm", active or not.
  Ref<SceneObject> FindChild(std::string_view path) const;
  /// The first object of that name below this one, depth first, active or not.
  Ref<SceneObject> FindDescendant(std::string_view name) const;

  /// The new component wakes at once when the object is active.
  template <std::derived_from<Component> T>
  Ref<T> AddComponent() {
    const Ref<T> added = static_cast<T&>(Attach(&MakeComponent<T>));
    static_cast<Component&>(*added).SyncState();
    return added;
  }

  /// All components but the transform.
  const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

  /// The first component that is a `T`, which may also be a base class or an interface.
  template <class T>
  Ref<T> GetComponent() const {
    if constexpr (std::same_as<T, Transform>) return _transform;
    for (const auto& component : _components) {
      if (T* found = dynamic_cast<T*>(component.get())) return {found, component->GetIdentity()};
    }
    return nullptr;
  }

  /// Searches this object, active or not, and then what is below it, depth first.
  template <class T>
  Ref<T> GetComponentInChildren(Search search = Search::Active) const {
    if (Ref<T> found = GetComponent<T>()) return found;
    for (const auto& child : _children) {
      if (!child->IsReachedBy(search)) continue;
      if (Ref<T> found = child->GetComponentInChildren<T>(search)) return found;
    }
    return nullptr;
  }

  template <class T>
  std::vector<Ref<T>> GetComponentsInChildren(Search search = Search::Active) const {
    std::vector<Ref<T>> found;
    Collect(found, search);
    return found;
  }

  /// Searches this object and then its ancestors, active or not.
  template <class T>
  Ref<T> GetComponentInParent() const {
    for (const SceneObject* object = this; object; object = object->_parent) {
      if (Ref<T> found = object->GetComponent<T>()) return found;
    }
    return nullptr;
  }

 private:
  friend class Transform;
  friend class World;
  friend class Cloner;
  friend class TemplateBuilder;

  bool IsReachedBy(Search search) const { return _isActiveSelf || search == Search::All; }
  SceneObject* ParentOrNull() const { return _parent && !_parent->_isWorld ? _parent : nullptr; }

  template <class T>
  void Collect(std::vector<Ref<T>>& found, Search search) const {
    if constexpr (std::same_as<T, Transform>) found.emplace_back(_transform);
    for (const auto& component : _components) {
      if (T* match = dynamic_cast<T*>(component.get())) {
        found.emplace_back(match, component->GetIdentity());
      }
    }
    for (const auto& child : _children) {
      if (child->IsReachedBy(search)) child->Collect(found, search);
    }
  }

  /// Adds a component without running its hooks.
  Component& Attach(Component::Factory factory);
  SceneObject& AddChild(std::unique_ptr<SceneObject> child);
  std::unique_ptr<SceneObject> TakeFromParent();
  /// Brings the active flags of the subtree up to date, then runs the hooks that follow from that.
  void RefreshActive();
  void UpdateActiveFlags(std::vector<Component*>& affected);
  void NotifyChildrenChanged();

  // The small members first, where they fill the room before the transform's cache lines.
  SceneObject* _parent = nullptr;
  Layer _layer;
  bool _isActiveSelf = true;
  bool _isActiveInHierarchy = false;
  bool _isDestroyRequested = false;
  bool _isDying = false;
  bool _survivesLoads = false;
  /// Set on the unseen object whose children are the top level of the scene.
  bool _isWorld = false;
  std::string _name;
  mutable Transform _transform;
  std::vector<std::unique_ptr<Component>> _components;
  std::vector<std::unique_ptr<SceneObject>> _children;
  Subject<> _onDestroyed;
};

template <class T>
Ref<T> Component::GetComponent() const {
  return _object->GetComponent<T>();
}

}  // namespace Engine
