/*
 * Adds a component to Graphics when enabled and removes it when disabled.
 */
#include "Engine/Render/Drawable.h"

#include "Engine/Render/Graphics.h"

namespace Engine {

void Drawable::OnEnable() { Graphics::I().Add(*this); }

void Drawable::OnDisable() {
  if (Graphics::Exists()) Graphics::I().Remove(*this);
}

}  // namespace Engine
