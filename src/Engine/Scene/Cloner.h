#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "Engine/Scene/SceneObject.h"

namespace Engine {

/// Copies a tree of objects, be it a template or alive. References within the tree come to point
/// at the copies; those that leave it stay as they are. No hook runs.
class Cloner : private CopyMap {
 public:
  std::unique_ptr<SceneObject> Clone(const SceneObject& original);

 private:
  std::unique_ptr<SceneObject> CloneStructure(const SceneObject& original);
  void Pair(const Lifetime& original, Lifetime& copy);
  Lifetime* CopyOf(Identity original) const override;

  // Members only so that their memory serves the next copy.
  std::vector<Lifetime*> _copyBySlot;
  std::vector<std::uint32_t> _usedSlots;
  std::vector<std::pair<Component*, Component*>> _components;
  Fields _originalFields;
  Fields _copyFields;
};

}  // namespace Engine
