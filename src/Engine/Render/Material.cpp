/*
 * Hands each setting of a material to a Fields under its own name, which is how MeshRenderer
 * describes its material as one field.
 */
#include "Engine/Render/Material.h"

#include "Engine/Resources/Fields.h"

namespace Engine {

void Material::Describe(Fields& fields) {
  fields("color", color);
  fields("flash", flash);
  fields("emission", emission);
  fields("blend", blend);
  fields("unlit", unlit);
  fields("vertexColors", vertexColors);
  fields("twoSided", twoSided);
  fields("onTop", onTop);
  fields("castShadows", castShadows);
  fields("order", order);
}

}  // namespace Engine
