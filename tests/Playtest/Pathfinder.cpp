/*
 * Finds a way around obstacles by sweeping a sphere along straight lines. NextStepTowards takes
 * the direct line if it is clear, and otherwise searches a grid of one-metre cells, best estimate
 * first. Way keeps the resulting step between calls, so the costly search runs again only when
 * that step no longer serves.
 */
#include "Playtest/Pathfinder.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <queue>
#include <vector>

#include "Engine/Physics/Collider.h"
#include "Engine/Physics/Queries.h"

namespace Playtest {
namespace {

using namespace Engine;

/// A little under the survivor's own, so that a wall he leans on does not count as in his way.
constexpr float kBodyRadius = 0.4f;
// Lifts the sphere so that it covers heights from 0.6 to 1.4 above the ground point; anything
// lower does not block.
constexpr Vec3 kWaist{0, 1, 0};
constexpr std::size_t kMostCellsTried = 1500;

/// A square metre of ground, counted from where the search begins.
using Cell = std::pair<int, int>;

LayerMask Obstacles() {
  LayerMask mask = LayerMask::None();
  for (const char* name : {"Default", "Prop", "Nest", "PlayerBlocker"}) {
    mask = mask | LayerMask::Of(Layer::Named(name));
  }
  return mask;
}

}  // namespace

bool IsWalkable(Vec3 from, Vec3 to) {
  // Triggers are swept as well but stop nobody.
  return std::ranges::all_of(
      Physics::SweepSphere(from + kWaist, to + kWaist, kBodyRadius, Obstacles()),
      [](const Physics::SweepHit& hit) { return hit.collider->IsTrigger(); });
}

Vec3 NextStepTowards(Vec3 from, Vec3 goal) {
  if (IsWalkable(from, goal)) return goal;

  const auto pointOf = [from](Cell cell) { return from + Vec3(cell.first, 0, cell.second); };
  const auto remaining = [&](Cell cell) { return glm::distance(pointOf(cell), goal); };
  struct Visit {
    Cell previous;
    float walked = 0;
  };
  constexpr Cell kStart{0, 0};
  std::map<Cell, Visit> visits{{kStart, {}}};
  using Entry = std::pair<float, Cell>;
  std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;
  open.emplace(0, kStart);

  Cell nearest = kStart;
  // Ends within a metre of the goal, or when the cells or the budget run out; `nearest` then holds
  // the closest cell taken up, so an unreachable goal still gives a direction.
  while (!open.empty() && visits.size() < kMostCellsTried && remaining(nearest) > 1) {
    const Cell cell = open.top().second;
    open.pop();
    if (remaining(cell) < remaining(nearest)) nearest = cell;
    for (const int x : {-1, 0, 1}) {
      for (const int z : {-1, 0, 1}) {
        const Cell next{cell.first + x, cell.second + z};
        // A cell keeps the first way that found it, so the route is good but not always the
        // shortest.
        if (visits.contains(next) || !IsWalkable(pointOf(cell), pointOf(next))) continue;
        // A straight step costs 1 and a diagonal one about 1.41.
        const float walked = visits[cell].walked + glm::length(Vec2(x, z));
        visits[next] = {cell, walked};
        open.emplace(walked + remaining(next), next);
      }
    }
  }

  // The farthest cell of the way that is in plain sight.
  while (nearest != kStart && !IsWalkable(from, pointOf(nearest))) {
    nearest = visits[nearest].previous;
  }
  // No cell but the start was of use, so the goal itself is the best direction left.
  return nearest == kStart ? goal : pointOf(nearest);
}

Vec3 Way::NextStep(Vec3 from, Vec3 goal) {
  // Keeps the step while the goal has hardly moved, the step is not yet reached and the line to it
  // is clear.
  const bool isKept = _plan && glm::distance(_plan->goal, goal) < kArrivalRadius &&
                      glm::distance(_plan->step, from) > kArrivalRadius &&
                      IsWalkable(from, _plan->step);
  if (!isKept) _plan = Plan{goal, NextStepTowards(from, goal)};
  return _plan->step;
}

}  // namespace Playtest
