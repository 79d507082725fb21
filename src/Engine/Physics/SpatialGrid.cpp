/*
 * Keeps each box in one doubly linked list, threaded by index through a shared array of entries. A
 * move relinks a box only when its list changes, and freed slots are reused before the array
 * grows.
 */
#include "Engine/Physics/SpatialGrid.h"

#include <algorithm>

namespace Engine::Physics {

SpatialGrid::Slot SpatialGrid::Insert(Id id, const Aabb& bounds) {
  if (_firstInList.empty()) _firstInList.resize(kLargeList + 1, kNone);
  if (_freeSlots.empty()) {
    _freeSlots.push_back(static_cast<Slot>(_entries.size()));
    _entries.emplace_back();
  }
  const Slot slot = _freeSlots.back();
  _freeSlots.pop_back();
  _entries[slot] = {.bounds = bounds, .id = id};
  Link(slot, ChooseList(bounds));
  ++_count;
  return slot;
}

void SpatialGrid::Update(Slot slot, const Aabb& bounds) {
  _entries[slot].bounds = bounds;
  const uint32_t list = ChooseList(bounds);
  if (list == _entries[slot].list) return;
  Unlink(slot);
  Link(slot, list);
}

void SpatialGrid::Remove(Slot slot) {
  Unlink(slot);
  _freeSlots.push_back(slot);
  --_count;
}

uint32_t SpatialGrid::ChooseList(const Aabb& bounds) {
  const Vec3 halfSize = (bounds.max - bounds.min) * 0.5f;
  // A box 3 wide and 1 deep reaches 1.5, within the cell size of 2, and joins a cell; one 5 wide
  // reaches 2.5 and counts as large. Height plays no part.
  const float reach = std::max(halfSize.x, halfSize.z);
  if (reach > kCellSize) return kLargeList;
  // Searches widen their area by this value, so it must cover every box listed in a cell.
  _reach = std::max(_reach, reach);
  const Vec3 center = bounds.min + halfSize;
  return ListAt(CellOf(center.x), CellOf(center.z));
}

void SpatialGrid::Link(Slot slot, uint32_t list) {
  Entry& entry = _entries[slot];
  entry.list = list;
  entry.previous = kNone;
  entry.next = _firstInList[list];
  if (entry.next != kNone) _entries[entry.next].previous = slot;
  _firstInList[list] = slot;
}

void SpatialGrid::Unlink(Slot slot) {
  Entry& entry = _entries[slot];
  // An entry with no previous one is reached from its list's head, which must then change instead.
  Slot& linkToEntry =
      entry.previous == kNone ? _firstInList[entry.list] : _entries[entry.previous].next;
  linkToEntry = entry.next;
  if (entry.next != kNone) _entries[entry.next].previous = entry.previous;
  entry.list = kNone;
}

}  // namespace Engine::Physics
