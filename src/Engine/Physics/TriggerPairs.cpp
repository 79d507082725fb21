/*
 * Turns the volumes noted as moved since the last update into lists of trigger pairs that began or
 * ceased to touch. Pairs of the moved volumes are searched afresh and compared with the remembered
 * ones, while pairs at rest are carried over untested. The comparison relies on sorted lists.
 */
#include "Engine/Physics/TriggerPairs.h"

#include <algorithm>
#include <iterator>
#include <optional>

#include "Engine/Physics/Collider.h"
#include "Engine/Physics/Separation.h"

namespace Engine::Physics {
namespace {

std::optional<float> MeetingTime(const Volume& a, const Volume& b) {
  // Treats b as standing still: if a moves 3 and b moves 1 the same way, a is swept by 2 towards
  // its final place.
  const Vec3 motion = a.motion - b.motion;
  return TimeOfImpact(a.shape.Moved(-motion), motion, b.shape);
}

}  // namespace

void TriggerPairs::NoteMoved(Id id) {
  if (HasMoved(id)) return;
  if (id >= _hasMoved.size()) _hasMoved.resize(id + 1);
  _hasMoved[id] = true;
  _moved.push_back(id);
}

TriggerPairs::Changes TriggerPairs::Update(const CollisionIndex& index) {
  Changes changes;
  if (_moved.empty()) return changes;

  _found.clear();
  for (const Id id : _moved) {
    if (index[id].collider) FindPairsOf(id, index);
  }
  std::ranges::sort(_found);

  const auto isIdle = [&](const Pair& pair) {
    return !HasMoved(pair.first) && !HasMoved(pair.second) && pair.Exists(index);
  };
  std::vector<Pair> idle;
  std::vector<Pair> doubted;
  std::ranges::partition_copy(_touching, std::back_inserter(idle), std::back_inserter(doubted),
                              isIdle);
  // Both inputs are in serial order, as the partition keeps the order of the touching pairs. With
  // P and Q doubted and Q and R found, P exits and R enters.
  std::ranges::set_difference(doubted, _found, std::back_inserter(changes.exits));
  std::ranges::set_difference(_found, doubted, std::back_inserter(changes.enters));
  std::ranges::sort(changes.enters, {},
                    [](const Pair& pair) { return std::pair(pair.time, pair.serials); });
  _touching.clear();
  // No pair can be in both lists, since an idle pair has no moved volume and a found one does.
  std::ranges::merge(idle, _found, std::back_inserter(_touching));

  // The flags are needed until here, by the search and by the idle test.
  for (const Id id : _moved) {
    _hasMoved[id] = false;
  }
  _moved.clear();
  return changes;
}

void TriggerPairs::FindPairsOf(Id id, const CollisionIndex& index) {
  const Volume& volume = index[id];
  const auto test = [&](Id otherId) {
    // When both have moved, the pair is left to one of them.
    if (otherId <= id && HasMoved(otherId)) return;
    // Ordering by serial gives a pair the same key whichever volume moved, so it matches its
    // remembered self.
    const auto [first, second] =
        volume.serial < index[otherId].serial ? std::pair(id, otherId) : std::pair(otherId, id);
    const Volume& a = index[first];
    const Volume& b = index[second];
    const std::optional<float> time = MeetingTime(a, b);
    if (time && &a.collider->GetObject() != &b.collider->GetObject()) {
      _found.push_back({{a.serial, b.serial}, first, second, *time});
    }
  };
  for (const Role role : kAllRoles) {
    // A trigger looks for partners in every role, any other volume only among triggers.
    if (role == Role::Trigger || volume.role == Role::Trigger) {
      index.ForEachIn(index.BoundsOf(id), role, volume.partners, test);
    }
  }
}

}  // namespace Engine::Physics
