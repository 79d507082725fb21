#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Core/FrameLoop.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/SceneHeap.h"
#include "Engine/Resources/Fields.h"
#include "Engine/Tasks/Task.h"

namespace Engine {

class SceneObject;
class Transform;

/// One piece of a scene object's data and behaviour. Its constructor only sets defaults, as it also
/// runs for templates; work begins in the hooks. Put `REGISTER_COMPONENT(Name);` in its source
/// file.
///
/// It starts a cache line, so that a call of one of its hooks and a look at its object read one.
class alignas(64) Component : public Lifetime, public SceneHeapAllocated {
 public:
  using Factory = std::unique_ptr<Component> (*)();

  /// Lists the members that templates set and that copies take over.
  virtual void Describe(Fields& /*fields*/) {}

  SceneObject& GetObject() const { return *_object; }
  Transform& GetTransform() const;
  /// Of the same object. Defined in SceneObject.h.
  template <class T>
  Ref<T> GetComponent() const;

  bool IsEnabled() const { return _isEnabled; }
  void SetEnabled(bool isEnabled);
  /// Whether it is between `OnEnable` and `OnDisable`: enabled, and its object active.
  bool IsActiveAndEnabled() const { return _isRunning; }

  /// The frame streams: called while the component is active and enabled, free while it is not.
  Subscription EveryFrame(std::function<void()> function);
  Subscription EveryLateFrame(std::function<void()> function);
  Subscription EveryFixedStep(std::function<void()> function);
  /// The same for any phase; the call also ends with `owner`.
  Subscription Every(Phase phase, Owner owner, std::function<void()> function);

  /// As `Run`, but the task also ends when the object is deactivated. On an inactive object it
  /// does not start.
  Subscription StartRoutine(Task task);
  void StopAllRoutines() { _routines.Clear(); }

 protected:
  /// Once, when the object first becomes active. References are set, but their targets may not
  /// have woken yet.
  virtual void OnWake() {}
  virtual void OnEnable() {}
  /// Once, before the component's first frame; everything made with it has woken.
  virtual void OnStart() {}
  virtual void OnDisable() {}
  /// For a component that has woken, while its subscriptions and its neighbours still live.
  virtual void OnDestroy() {}

  /// The object or one of its ancestors has a new parent.
  virtual void OnParentChanged() {}
  /// A child of the object was added, removed, reordered, activated or deactivated.
  virtual void OnChildrenChanged() {}
  /// The object is on another layer. Only take a note here.
  virtual void OnLayerChanged() {}
  /// After `WatchTransform`: the world pose is about to differ from when it was last read. Only
  /// take a note here; the next call comes only after the pose has been read again.
  virtual void OnTransformChanged() {}
  void WatchTransform();

 private:
  friend class SceneObject;
  friend class Transform;
  friend class World;
  friend class Cloner;

  /// Runs the hooks that are due. They may change the state again, so each step looks anew.
  void SyncState();
  void StartIfDue();
  void BeginDestruction();
  void FinishDestruction();

  SceneObject* _object = nullptr;
  Factory _factory = nullptr;
  Scope _routines;
  std::vector<std::shared_ptr<FrameCall>> _frameCalls;
  bool _isEnabled = true;
  bool _isRunning = false;
  bool _hasWoken = false;
  bool _hasStarted = false;
  bool _isDying = false;
  bool _watchesTransform = false;
};

template <std::derived_from<Component> T>
std::unique_ptr<Component> MakeComponent() {
  return std::make_unique<T>();
}

/// The component classes that content can name.
namespace ComponentRegistry {
bool Add(std::string_view name, Component::Factory factory);
/// Null for an unknown name.
Component::Factory Find(std::string_view name);
}  // namespace ComponentRegistry

}  // namespace Engine

/// Lets content name a component class. Write it inside the class's namespace.
#define REGISTER_COMPONENT(Class)                             \
  [[maybe_unused]] static const bool kIs##Class##Registered = \
      ::Engine::ComponentRegistry::Add(#Class, &::Engine::MakeComponent<Class>)
