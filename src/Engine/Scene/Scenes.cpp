/*
 * Holds at most one scene request, already read, until `ChangeIfDue` swaps it in: the old objects
 * go, the name changes, the new ones wake, and only then are listeners told.
 */
#include "Engine/Scene/Scenes.h"

#include "Engine/Scene/World.h"

namespace Engine {

void Scenes::Load(std::string name, Activation activation) {
  const Template scene = Template::Load("Scenes/" + name);
  if (!scene) throw ContentError("content/Scenes/" + name + ".yaml: there is no such scene");
  if (!scene.Root().Components().empty()) {
    throw ContentError("content/Scenes/" + name + ".yaml:1: components: a scene has only children");
  }
  _pending = Request{std::move(name), scene, activation};
}

void Scenes::AllowActivation() {
  if (_pending) _pending->activation = Activation::AtOnce;
}

bool Scenes::ChangeIfDue() {
  if (!_pending || _pending->activation == Activation::Held) return false;
  // Taken out before anything is destroyed or woken, so a `Load` from one of those hooks stays
  // pending for the next change.
  const Request request = *std::exchange(_pending, std::nullopt);
  Unload(/*withSurvivors=*/false);
  _activeName = request.name;
  World::I().SpawnChildrenOf(request.scene);
  _onLoaded.Emit(request.name);
  return true;
}

void Scenes::Unload(bool withSurvivors) {
  _isUnloading = true;
  World::I().Clear(withSurvivors);
  _isUnloading = false;
}

}  // namespace Engine
