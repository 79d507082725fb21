/*
 * Lists an enabled environment at the end of Graphics' environments, and erases it once disabled.
 */
#include "Engine/Render/Environment.h"

#include "Engine/Render/Graphics.h"

namespace Engine {

REGISTER_COMPONENT(Environment);

void Environment::OnEnable() { Graphics::I()._environments.push_back(this); }

void Environment::OnDisable() {
  if (Graphics::Exists()) std::erase(Graphics::I()._environments, this);
}

}  // namespace Engine
