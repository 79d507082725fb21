#pragma once

#include <vector>

#include "Engine/Scene/Blueprint.h"

namespace Engine {

/// Makes the objects of a template from its blueprint, and reads their components' fields.
class TemplateBuilder : private ReferenceResolver {
 public:
  static void Build(const Blueprint& blueprint, SceneObject& root);

 private:
  struct Level {
    const Blueprint* blueprint;
    SceneObject* object;
  };

  static void CreateObjects(const Blueprint& blueprint, SceneObject& object);
  void ReadComponents(const Blueprint& blueprint, SceneObject& object);

  Lifetime& Resolve(const Data& path, Filter accepts) const override;
  SceneObject& FindObject(const Data& path) const;
  /// The object at the top of the file in which a reference was written.
  SceneObject& FileRoot(const Data& path) const;

  /// From the template's root down to the object being read.
  std::vector<Level> _levels;
};

}  // namespace Engine
