#pragma once

#include "Engine/Render/Lighting.h"
#include "Engine/Scene/Component.h"

namespace Engine {

/// Sets the scene's sun, fill light, shadows and fog. Of several, the one enabled last holds.
class Environment : public Component {
 public:
  void Describe(Fields& fields) override { _lighting.Describe(fields); }

  Lighting& GetLighting() { return _lighting; }
  const Lighting& GetLighting() const { return _lighting; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  Lighting _lighting;
};

}  // namespace Engine
