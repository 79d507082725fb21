/*
 * Keeps the tree of objects under one hidden root, and wakes and destroys them in batches. New
 * objects are clones, attached and posed before they wake. Destructions are queued by
 * `RequestDestroy` and carried out by `RunDestructions`: for each batch, first the hooks, then the
 * end of the lifetimes, and last the freeing. Hooks may spawn or destroy more, so the destruction
 * loops run until nothing is left to do.
 */
#include "Engine/Scene/World.h"

#include "Engine/Reactive/Timer.h"

namespace Engine {
namespace {

int CountBelow(const SceneObject& object) {
  int count = object.ChildCount();
  for (int i = 0; i < object.ChildCount(); ++i) {
    count += CountBelow(object.Child(i));
  }
  return count;
}

}  // namespace

World::World() {
  _root._isWorld = true;
  _root._isActiveInHierarchy = true;
}

int World::ObjectCount() const { return CountBelow(_root); }

Ref<SceneObject> World::Spawn(Original original, Ref<Transform> parent, std::optional<Pose> pose) {
  if (!original.Get()) return nullptr;
  SceneObject& above = parent ? parent->GetObject() : _root;
  SceneObject& object = above.AddChild(_cloner.Clone(*original.Get()));
  // Posed before `RefreshActive` wakes it, so its hooks already see the final place.
  if (pose) object.GetTransform().SetPositionAndRotation(pose->position, pose->rotation);
  object.RefreshActive();
  above.NotifyChildrenChanged();
  return object;
}

void World::SpawnChildrenOf(const Template& scene) {
  const std::unique_ptr<SceneObject> copy = _cloner.Clone(scene.Root());
  // Waking waits until all children are in the tree, so a hook can find any object of the scene,
  // whatever their order.
  std::vector<Component*> toWake;
  for (auto& child : copy->_children) {
    _root.AddChild(std::move(child)).UpdateActiveFlags(toWake);
  }
  for (Component* component : toWake) {
    component->SyncState();
  }
}

void World::KeepAcrossLoads(SceneObject& object) {
  // `Clear` looks at the flag on top-level objects only, so the object must leave its parent or it
  // would go with it.
  object.SetParent(nullptr);
  object._survivesLoads = true;
}

void World::RequestDestroy(SceneObject& object) {
  if (!std::exchange(object._isDestroyRequested, true)) _objectsToDestroy.emplace_back(object);
}

void World::RunStarts() {
  // By index, as a start hook may make more objects.
  for (std::size_t i = 0; i < _toStart.size(); ++i) {
    // Empty when the component was destroyed after it asked.
    if (Component* component = _toStart[i].Get()) component->StartIfDue();
  }
  _toStart.clear();
}

void World::RunDestructions() {
  // The queue is emptied before its batch is handled, so requests made by hooks form the next
  // batch.
  while (!_objectsToDestroy.empty())
    DestroyNow(std::exchange(_objectsToDestroy, {}));
}

void World::Clear(bool withSurvivors) {
  // Destroy hooks may make new objects, which must go as well.
  do {
    RunDestructions();
    for (const auto& object : _root._children) {
      if (withSurvivors || !object->_survivesLoads) RequestDestroy(*object);
    }
  } while (!_objectsToDestroy.empty());
}

void World::DestroyNow(const std::vector<Ref<SceneObject>>& objects) {
  // All hooks run while everything still lives, and everything falls silent before any is freed.
  for (bool hasRunAny = true; std::exchange(hasRunAny, false);) {
    for (const Ref<SceneObject>& object : objects) {
      if (object) hasRunAny |= RunDestroyHooks(*object);
    }
  }

  std::vector<std::unique_ptr<SceneObject>> detached;
  std::vector<Ref<SceneObject>> parents;
  for (auto object = objects.rbegin(); object != objects.rend(); ++object) {
    // With A and its child B both listed, B is skipped, as its parent is dying, and goes when A is
    // detached.
    if (!*object || (*object)->_parent->_isDying) continue;
    parents.push_back((*object)->Parent());
    SceneObject& dying = **object;
    EndLifetimes(dying);
    detached.push_back(dying.TakeFromParent());
  }
  detached.clear();

  for (const Ref<SceneObject>& parent : parents) {
    if (parent) parent->NotifyChildrenChanged();
  }
}

// Visits the object, its components and all below it, and returns whether anything was new.
// `DestroyNow` repeats it until a pass finds nothing, which catches a component that a hook added
// to an object already passed.
bool World::RunDestroyHooks(SceneObject& object) {
  const bool isFirstVisit = !std::exchange(object._isDying, true);
  bool hasRunAny = isFirstVisit;
  object._isDestroyRequested = true;
  // By index throughout, as hooks may add components and children.
  for (std::size_t i = 0; i < object._components.size(); ++i) {
    hasRunAny |= !object._components[i]->_isDying;
    object._components[i]->BeginDestruction();
  }
  if (isFirstVisit) object._onDestroyed.Emit();
  for (std::size_t i = 0; i < object._children.size(); ++i) {
    hasRunAny |= RunDestroyHooks(*object._children[i]);
  }
  return hasRunAny;
}

void World::EndLifetimes(SceneObject& object) {
  for (const auto& component : object._components) {
    component->FinishDestruction();
  }
  object._transform.FinishDestruction();
  object.EndLifetime();
  for (const auto& child : object._children) {
    EndLifetimes(*child);
  }
}

Ref<SceneObject> CreateObject(std::string name, Ref<Transform> parent) {
  // Spawned as a copy of a local blank, so it wakes the same way as any other instance.
  SceneObject blank(std::move(name));
  if (parent) blank.SetLayer(parent->GetObject().GetLayer());
  return Instantiate(blank, parent);
}

Ref<SceneObject> Instantiate(Original original, Ref<Transform> parent) {
  return World::I().Spawn(original, parent, std::nullopt);
}

Ref<SceneObject> Instantiate(Original original, Vec3 position, Quat rotation,
                             Ref<Transform> parent) {
  return World::I().Spawn(original, parent, World::Pose{position, rotation});
}

void Destroy(Ref<SceneObject> object) {
  if (object) World::I().RequestDestroy(*object);
}

void Destroy(Ref<SceneObject> object, double seconds) {
  Timer::After(object, seconds, [object] { Destroy(object); });
}

}  // namespace Engine
