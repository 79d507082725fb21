/*
 * Reads the layer pairs into a table that is the same from both sides, so listing a pair once is
 * enough.
 */
#include "Engine/Physics/CollisionMatrix.h"

#include "Engine/Resources/Fields.h"

namespace Engine::Physics {

CollisionMatrix::CollisionMatrix(const Data& layerSettings) {
  const Data* collisions = layerSettings.Find("collisions");
  if (!collisions) return;

  _partners.fill(LayerMask::None());
  for (const Data& entry : collisions->Entries()) {
    if (!layerSettings["layers"].Find(entry.Key())) entry.Fail("there is no such layer");
    const Layer layer = Layer::Named(entry.Key());
    const auto partners = Read<LayerMask>(entry);
    // Adds to the mask, since an earlier entry may have filled it: if A lists B, B's own entry
    // must not drop A.
    _partners[layer.number] = PartnersOf(layer) | partners;
    for (Layer other; other.number < Layer::kCount; ++other.number) {
      if (!partners.Contains(other)) continue;
      _partners[other.number] = PartnersOf(other) | LayerMask::Of(layer);
    }
  }
}

}  // namespace Engine::Physics
