/*
 * Hands out ids and files each placed volume in the grid of its role and layer. Add reserves an
 * entry, Place files or moves it, and Remove frees the id for the next Add.
 */
#include "Engine/Physics/CollisionIndex.h"

namespace Engine::Physics {

CollisionIndex::Id CollisionIndex::Add(Collider& collider) {
  if (_freeIds.empty()) {
    _freeIds.push_back(static_cast<Id>(_entries.size()));
    _entries.emplace_back();
  }
  const Id id = _freeIds.back();
  _freeIds.pop_back();
  _entries[id].volume = {.collider = &collider, .serial = ++_lastSerial};
  return id;
}

void CollisionIndex::Place(Id id, const Shape& shape, Vec3 motion, Role role, Layer layer,
                           LayerMask partners) {
  Entry& entry = _entries[id];
  Volume& volume = entry.volume;
  // Has to come before the new role and layer are stored, as Unplace finds the old grid by them.
  if (role != volume.role || layer != volume.layer) Unplace(entry);
  volume.shape = shape;
  volume.motion = motion;
  volume.role = role;
  volume.layer = layer;
  volume.partners = partners;
  // The shape stands where the motion ended, so the bounds reach back: a volume now at x = 5 after
  // a motion of 2 also covers x = 3.
  entry.bounds = shape.Bounds().Swept(-motion);

  Grids& grids = GridsOf(role);
  if (entry.isPlaced) {
    grids.byLayer[layer.number].Update(entry.slot, entry.bounds);
    return;
  }
  entry.slot = grids.byLayer[layer.number].Insert(id, entry.bounds);
  entry.isPlaced = true;
  grids.usedLayers |= LayerMask::Of(layer).bits;
}

void CollisionIndex::Remove(Id id) {
  Unplace(_entries[id]);
  _entries[id].volume = {};
  _freeIds.push_back(id);
}

void CollisionIndex::Unplace(Entry& entry) {
  if (!entry.isPlaced) return;
  entry.isPlaced = false;
  Grids& grids = GridsOf(entry.volume.role);
  SpatialGrid& grid = grids.byLayer[entry.volume.layer.number];
  grid.Remove(entry.slot);
  // Keeps a bit set only for grids that hold something, so searches can skip the rest.
  if (grid.IsEmpty()) grids.usedLayers &= ~LayerMask::Of(entry.volume.layer).bits;
}

}  // namespace Engine::Physics
