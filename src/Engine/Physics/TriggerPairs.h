#pragma once

#include <compare>
#include <cstdint>
#include <vector>

#include "Engine/Physics/CollisionIndex.h"

namespace Engine::Physics {

/// Remembers which volumes touch a trigger, and works out what has changed. Only pairs with a
/// volume that has moved are looked at again.
class TriggerPairs {
 public:
  using Id = CollisionIndex::Id;

  /// Two touching volumes, the one enabled earlier first.
  struct Pair {
    bool operator==(const Pair& other) const { return serials == other.serials; }
    auto operator<=>(const Pair& other) const { return serials <=> other.serials; }

    /// False once either collider has been disabled or destroyed.
    bool Exists(const CollisionIndex& index) const {
      return index[first].serial == serials.first && index[second].serial == serials.second;
    }

    std::pair<uint64_t, uint64_t> serials;
    Id first = 0;
    Id second = 0;
    /// The share of the step after which they met; 0 unless one of them is swept.
    float time = 0;
  };

  struct Changes {
    std::vector<Pair> exits;
    /// Earliest first, so a projectile hits things in their order along its path.
    std::vector<Pair> enters;
  };

  void NoteMoved(Id id);
  Changes Update(const CollisionIndex& index);

 private:
  bool HasMoved(Id id) const { return id < _hasMoved.size() && _hasMoved[id]; }
  void FindPairsOf(Id id, const CollisionIndex& index);

  std::vector<Id> _moved;
  std::vector<uint8_t> _hasMoved;
  /// Both are sorted.
  std::vector<Pair> _touching;
  std::vector<Pair> _found;
};

}  // namespace Engine::Physics
