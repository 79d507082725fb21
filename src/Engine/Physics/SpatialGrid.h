#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "Engine/Physics/Shape.h"

namespace Engine::Physics {

/// Finds the boxes near a place on the ground plane, among many that keep moving.
///
/// A small box is listed in the one cell that holds its centre, and searches look a little further
/// to make up for it; the few large ones share a list that every search reads. The grid repeats, so
/// the world has no edge.
class SpatialGrid {
 public:
  using Id = uint32_t;
  /// Where a box is kept; valid until it is removed.
  using Slot = uint32_t;

  Slot Insert(Id id, const Aabb& bounds);
  void Update(Slot slot, const Aabb& bounds);
  void Remove(Slot slot);
  bool IsEmpty() const { return _count == 0; }

  /// Calls `visit(id)` once for each box that overlaps `area`. It must not change the grid.
  template <class Visit>
  void ForEachIn(const Aabb& area, Visit&& visit) const;

 private:
  static constexpr float kCellSize = 2;
  static constexpr int kSide = 64;
  static constexpr uint32_t kLargeList = kSide * kSide;
  static constexpr Slot kNone = ~Slot{0};

  struct Entry {
    Aabb bounds;
    Id id = 0;
    /// `kNone` while the slot is free.
    uint32_t list = kNone;
    Slot previous = kNone;
    Slot next = kNone;
  };

  static int CellOf(float coordinate);
  static uint32_t ListAt(int x, int z) { return (z & (kSide - 1)) * kSide + (x & (kSide - 1)); }

  uint32_t ChooseList(const Aabb& bounds);
  void Link(Slot slot, uint32_t list);
  void Unlink(Slot slot);

  std::vector<Entry> _entries;
  std::vector<Slot> _freeSlots;
  std::vector<Slot> _firstInList;
  int _count = 0;
  /// How far any small box has ever stuck out from its centre.
  float _reach = 0;
};

inline int SpatialGrid::CellOf(float coordinate) {
  // Also catches NaN, so the conversion is always defined. The shift makes truncation a floor.
  constexpr float kFarthestCell = 1 << 14;
  const float cell = coordinate / kCellSize;
  const float limited = cell > -kFarthestCell ? std::min(cell, kFarthestCell) : -kFarthestCell;
  return static_cast<int>(limited + kFarthestCell);
}

template <class Visit>
void SpatialGrid::ForEachIn(const Aabb& area, Visit&& visit) const {
  const int firstX = CellOf(area.min.x - _reach);
  const int lastX = CellOf(area.max.x + _reach);
  const int firstZ = CellOf(area.min.z - _reach);
  const int lastZ = CellOf(area.max.z + _reach);
  const int columns = lastX - firstX + 1;
  const int rows = lastZ - firstZ + 1;

  if (columns > kSide || rows > kSide ||
      static_cast<std::ptrdiff_t>(columns) * rows >= std::ssize(_entries)) {
    for (const Entry& entry : _entries) {
      if (entry.list != kNone && entry.bounds.Overlaps(area)) visit(entry.id);
    }
    return;
  }

  const auto search = [&](uint32_t list) {
    for (Slot slot = _firstInList[list]; slot != kNone; slot = _entries[slot].next) {
      if (_entries[slot].bounds.Overlaps(area)) visit(_entries[slot].id);
    }
  };
  search(kLargeList);
  for (int z = firstZ; z <= lastZ; ++z) {
    for (int x = firstX; x <= lastX; ++x) {
      search(ListAt(x, z));
    }
  }
}

}  // namespace Engine::Physics
