/*
 * Marks the graphic on an effect's object for rebuilding, and does nothing where there is none.
 */
#include "Engine/Ui/MeshEffect.h"

#include "Engine/Scene/SceneObject.h"
#include "Engine/Ui/Graphic.h"

namespace Engine {

void MeshEffect::RebuildGraphic() {
  if (const Ref<Graphic> graphic = GetComponent<Graphic>()) graphic->InvalidateMesh();
}

}  // namespace Engine
