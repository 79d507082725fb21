/*
 * Keeps the opponents in range and picks the best target among them. `OnEnter` and `OnExit` feed
 * the list, a target's death removes it as well, and `UpdateBestEnemy` ranks what is left whenever
 * it is called. `_detectionDatas` and `_enemies` hold the same targets and must change together.
 */
#include "InGame/Common/Detector/EnemyDetectorModel.h"

#include <limits>
#include <utility>

#include "InGame/Character/Enemy/EnemyVM.h"

namespace Ravelin::InGame {

namespace {

/// The lower wins: first the kind of threat, then the measure within that kind.
using Rank = std::pair<int, float>;

Rank RankOf(const Attackable& target, const EnemyVM* actor, Vec3 origin) {
  const EnemyStateType state = actor ? actor->GetState() : EnemyStateType::None;
  // Negated so that the one furthest along wins: 0.8 ranks as {1, -0.8}, ahead of {1, -0.3}.
  if (state == EnemyStateType::WalkOnRoad) return {1, -actor->GetRoadPercentage()};
  // A chaser comes before road walkers, however far off it is, and the rest come after them.
  // Within a kind the nearest wins, and squared distances keep that order without a root.
  return {state == EnemyStateType::Chase ? 0 : 2,
          SqrLength(target.GetTransform().Position() - origin)};
}

}  // namespace

void EnemyDetectorModel::SetCanDetect(bool canDetect) {
  // Cleared before the flag changes, so that whoever watches the flag finds no target left.
  if (!canDetect) ClearEnemyData();
  _canDetect.Set(canDetect);
}

bool EnemyDetectorModel::Accepts(const Attackable& candidate) const {
  const bool areBothProps =
      _bodyType == AttackableBodyType::Prop && candidate.BodyType() == AttackableBodyType::Prop;
  // Judged on entry only: a candidate that is refused here is not listed until it enters again.
  return candidate.IsOnEnemyTeam(_team) && !candidate.IsDied().Value() && !areBothProps &&
         candidate.CanBeDetected().Value();
}

void EnemyDetectorModel::OnEnter(const Component& collider) {
  const Ref<Attackable> target = collider.GetComponent<Attackable>();
  if (!target || !Accepts(*target)) return;
  const Subscription onDied = target->OnDied.Subscribe(this, [this, target] { Forget(target); });
  _detectionDatas.push_back({target, collider.GetComponent<EnemyVM>(), onDied});
  _enemies.Add(target);
}

void EnemyDetectorModel::OnExit(const Component& collider) {
  Forget(collider.GetComponent<Attackable>());
}

void EnemyDetectorModel::Forget(Ref<Attackable> target) {
  const auto data = std::ranges::find(_detectionDatas, target, &DetectionData::Enemy);
  // Normal for a target that was never accepted, or that died first and leaves the range
  // afterwards.
  if (data == _detectionDatas.end()) return;
  // Disposed before the erase, which ends the entry that holds the subscription.
  data->OnDied.Dispose();
  _detectionDatas.erase(data);
  _enemies.Remove(target);
}

void EnemyDetectorModel::UpdateBestEnemy(Vec3 origin) {
  Ref<Attackable> best;
  // Worse than each kind that `RankOf` gives, so the first eligible target is taken.
  Rank bestRank{std::numeric_limits<int>::max(), 0};
  for (const DetectionData& data : _detectionDatas) {
    // What is destroyed or deactivated raises no exit.
    const Attackable* target = data.Enemy.Get();
    // These are passed over but stay listed, so a target can be chosen as soon as its force field
    // drops.
    if (!target || !target->IsActiveAndEnabled() || target->HasForceField().Value()) continue;
    const Rank rank = RankOf(*target, data.Actor.Get(), origin);
    // On an equal rank the later entry wins.
    if (rank > bestRank) continue;
    best = data.Enemy;
    bestRank = rank;
  }
  // Set even when nothing qualified, so that an old target does not linger.
  _bestEnemy.Set(best);
}

void EnemyDetectorModel::ClearEnemyData() {
  Dispose();
  _bestEnemy.Set(nullptr);
}

void EnemyDetectorModel::Dispose() {
  // The list is swapped out first, so it is already empty while the subscriptions are disposed of.
  for (DetectionData& data : std::exchange(_detectionDatas, {})) {
    data.OnDied.Dispose();
  }
  _enemies.Clear();
}

}  // namespace Ravelin::InGame
