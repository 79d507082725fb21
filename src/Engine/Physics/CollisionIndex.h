#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <vector>

#include "Engine/Physics/Role.h"
#include "Engine/Physics/Shape.h"
#include "Engine/Physics/SpatialGrid.h"
#include "Engine/Scene/Layers.h"

namespace Engine {
class Collider;
}

namespace Engine::Physics {

/// Where an enabled collider is, and what it may touch.
struct Volume {
  Shape shape;
  /// The way that it came in this step, if it is swept.
  Vec3 motion{0};
  Collider* collider = nullptr;
  /// Counts up as colliders are enabled. It settles every order, and is never reused.
  uint64_t serial = 0;
  Layer layer;
  LayerMask partners;
  Role role = Role::Trigger;
};

/// All volumes, in one grid for each role and layer: a search never sees what it could not touch.
class CollisionIndex {
 public:
  using Id = SpatialGrid::Id;

  /// Makes room for a collider, which cannot be found until it has been placed.
  Id Add(Collider& collider);
  void Place(Id id, const Shape& shape, Vec3 motion, Role role, Layer layer, LayerMask partners);
  void Remove(Id id);

  /// A removed volume has no collider and the serial 0.
  const Volume& operator[](Id id) const { return _entries[id].volume; }
  /// Around the volume and the way that it came.
  const Aabb& BoundsOf(Id id) const { return _entries[id].bounds; }

  /// Calls `visit(id)` for each volume whose bounds overlap `area`, in no meaningful order.
  template <class Visit>
  void ForEachIn(const Aabb& area, Role role, LayerMask layers, Visit&& visit) const {
    const Grids& grids = _grids[static_cast<size_t>(role)];
    for (uint32_t bits = layers.bits & grids.usedLayers; bits != 0; bits &= bits - 1) {
      grids.byLayer[std::countr_zero(bits)].ForEachIn(area, visit);
    }
  }

 private:
  struct Entry {
    Volume volume;
    Aabb bounds;
    SpatialGrid::Slot slot = 0;
    bool isPlaced = false;
  };

  struct Grids {
    uint32_t usedLayers = 0;
    std::array<SpatialGrid, Layer::kCount> byLayer;
  };

  Grids& GridsOf(Role role) { return _grids[static_cast<size_t>(role)]; }
  void Unplace(Entry& entry);

  std::vector<Entry> _entries;
  std::vector<Id> _freeIds;
  std::array<Grids, kAllRoles.size()> _grids;
  uint64_t _lastSerial = 0;
};

}  // namespace Engine::Physics
