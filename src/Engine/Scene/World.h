#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Engine/Core/Singleton.h"
#include "Engine/Scene/Cloner.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Template.h"

namespace Engine {

/// What `Instantiate` copies: a template or a live object.
class Original {
 public:
  Original(const Template& source) : _object(source ? &source.Root() : nullptr) {}
  Original(const SceneObject& source) : _object(&source) {}
  Original(const Ref<SceneObject>& source) : _object(source.Get()) {}

  const SceneObject* Get() const { return _object; }

 private:
  const SceneObject* _object;
};

/// Holds every live object, and the starts and destructions that wait for their turn in the frame.
/// The game uses the functions below the class.
class World : public Singleton<World> {
 public:
  struct Pose {
    Vec3 position;
    Quat rotation;
  };

  World();

  /// The unseen object whose children are the top level of the scene.
  SceneObject& Root() { return _root; }
  int ObjectCount() const;

  Ref<SceneObject> Spawn(Original original, Ref<Transform> parent, std::optional<Pose> pose);
  /// Puts copies of a template's children at the top level, and then wakes them.
  void SpawnChildrenOf(const Template& scene);
  void KeepAcrossLoads(SceneObject& object);

  void RequestStart(Component& component) { _toStart.emplace_back(component); }
  void RequestDestroy(SceneObject& object);

  void RunStarts();
  void RunDestructions();
  /// Destroys the top-level objects, with or without those that are kept across loads.
  void Clear(bool withSurvivors);

 private:
  void DestroyNow(const std::vector<Ref<SceneObject>>& objects);
  static bool RunDestroyHooks(SceneObject& object);
  static void EndLifetimes(SceneObject& object);

  SceneObject _root{""};
  Cloner _cloner;
  std::vector<Ref<Component>> _toStart;
  std::vector<Ref<SceneObject>> _objectsToDestroy;
};

/// An object without components.
Ref<SceneObject> CreateObject(std::string name, Ref<Transform> parent = nullptr);

/// A copy with the original's local pose, awake when this returns. An empty original gives none.
Ref<SceneObject> Instantiate(Original original, Ref<Transform> parent = nullptr);
/// A copy that wakes at a world position and rotation.
Ref<SceneObject> Instantiate(Original original, Vec3 position, Quat rotation = {},
                             Ref<Transform> parent = nullptr);

/// The same, answering with a component of the copy's root.
template <class T>
Ref<T> Instantiate(Original original, Ref<Transform> parent = nullptr) {
  const Ref<SceneObject> object = Instantiate(original, parent);
  return object ? object->GetComponent<T>() : nullptr;
}

template <class T>
Ref<T> Instantiate(Original original, Vec3 position, Quat rotation = {},
                   Ref<Transform> parent = nullptr) {
  const Ref<SceneObject> object = Instantiate(original, position, rotation, parent);
  return object ? object->GetComponent<T>() : nullptr;
}

/// Destroys an object and all below it at the end of the frame. One that is gone is ignored.
void Destroy(Ref<SceneObject> object);
/// The same after some game time.
void Destroy(Ref<SceneObject> object, double seconds);

/// Moves an object to the top level, where it outlives scene loads.
inline void KeepAcrossLoads(SceneObject& object) { World::I().KeepAcrossLoads(object); }

/// The first such component in the scene, depth first.
template <class T>
Ref<T> FindComponent(Search search = Search::Active) {
  return World::I().Root().GetComponentInChildren<T>(search);
}

template <class T>
std::vector<Ref<T>> FindComponents(Search search = Search::Active) {
  return World::I().Root().GetComponentsInChildren<T>(search);
}

}  // namespace Engine
