#include "Playtest/Bot.h"

#include <algorithm>
#include <numbers>

#include "InGame/Character/Enemy/EnemyVM.h"
#include "InGame/Character/Player/PlayerCharacterVM.h"
#include "InGame/Common/Area/BeginFightArea.h"
#include "InGame/Common/Area/HealAreaVM.h"
#include "InGame/Common/Area/PurchaseAreaVM.h"
#include "InGame/Common/Attackable.h"
#include "InGame/Common/BaseCamp/BaseCampVM.h"
#include "InGame/Common/Collectible/CollectibleItem.h"
#include "InGame/Turret/TurretShopVM.h"
#include "InGame/Tutorial/TargetArrow.h"
#include "Playtest/GameView.h"
#include "Playtest/Pathfinder.h"
#include "Playtest/ScriptError.h"
#include "Shared/Service/WalletService.h"
#include "Shared/Service/WeaponService.h"
#include "Support/SimulatedApp.h"

namespace Playtest {
namespace {

using namespace Ravelin;
using namespace Ravelin::InGame;

/// A fifth of a second: about a person's reaction time.
constexpr int kFramesBetweenDecisions = 12;
constexpr float kArrivalRadius = Way::kArrivalRadius;
/// Near enough to something solid.
constexpr float kArmsLength = 1.7f;
/// It backs away from an enemy nearer than this, and closes in to this share of its gun's range.
constexpr float kSafeDistance = 3.6f;
constexpr float kShareOfRange = 0.85f;
constexpr float kRetreatLength = 2.5f;
constexpr float kErrandRadius = 24;
constexpr float kLootRadius = 18;
constexpr float kHealthWorthRepair = 0.8f;
constexpr int kPurseForRepair = 10;

Vec3 GroundOf(const Component& thing) { return thing.GetTransform().Position() * Vec3(1, 0, 1); }

int Coins() { return WalletService::I().Coin().Value(); }

std::optional<Vec3> Nearest(const std::vector<Vec3>& places, Vec3 to, float within) {
  const auto distance = [to](Vec3 place) { return glm::distance(place, to); };
  const auto nearest = std::ranges::min_element(places, {}, distance);
  if (nearest == places.end() || distance(*nearest) > within) return std::nullopt;
  return *nearest;
}

template <class T>
std::vector<Vec3> PlacesOf(const std::vector<Ref<T>>& things) {
  std::vector<Vec3> places;
  for (const Ref<T>& thing : things) {
    places.push_back(GroundOf(*thing));
  }
  return places;
}

std::optional<Vec3> FindLoot(Vec3 player) {
  std::vector<Vec3> places = PlacesOf(FindComponents<CollectibleItem>());
  std::erase_if(places, [player](Vec3 place) {
    return glm::distance(place, player) > kLootRadius || !IsWalkable(player, place);
  });
  return Nearest(places, player, kLootRadius);
}

std::optional<Vec3> FindArrowTarget() {
  const Ref<TargetArrow> arrow = FindComponent<TargetArrow>();
  if (!arrow || !arrow->Target()) return std::nullopt;
  return arrow->Target()->Position() * Vec3(1, 0, 1);
}

/// The step that leads farthest from all enemies; of equal ones, that towards the road's middle.
Vec3 FindRetreat(Vec3 player, const std::vector<Vec3>& enemies) {
  constexpr int kDirections = 12;
  constexpr float kPullOfRoad = 0.002f;
  Vec3 best = player;
  float leastDanger = std::numeric_limits<float>::max();
  for (int i = 0; i < kDirections; ++i) {
    const float angle = 2 * std::numbers::pi_v<float> * i / kDirections;
    const Vec3 step = player + kRetreatLength * Vec3(std::cos(angle), 0, std::sin(angle));
    if (!IsWalkable(player, step)) continue;
    float danger = kPullOfRoad * std::abs(step.x);
    for (const Vec3& enemy : enemies) {
      danger += 1 / (1 + glm::dot(enemy - step, enemy - step));
    }
    if (danger < leastDanger) std::tie(best, leastDanger) = std::pair(step, danger);
  }
  return best;
}

/// Keeps the enemy that is nearest to the camp within range, and all others at a distance.
std::optional<Vec3> ChooseFightingPlace(const GameView& game, const std::vector<Vec3>& enemies) {
  const Vec3 player = GroundOf(game.Player());
  if (Nearest(enemies, player, kSafeDistance)) return FindRetreat(player, enemies);

  const float reach = kShareOfRange * WeaponService::I().Distance().Value();
  const Vec3 leader = *std::ranges::min_element(enemies, {}, [](Vec3 place) { return place.z; });
  if (glm::distance(leader, player) <= reach) return std::nullopt;
  // From beside the road, so that the way there does not lead through the rest.
  const float side = player.x < leader.x ? -1 : 1;
  return leader + reach * Vec3(0.6f * side, 0, -0.6f);
}

bool NeedsRepair(const GameView& game) {
  return game.Camp().GetAttackable()->HealthRate() < kHealthWorthRepair;
}

std::optional<Vec3> FindErrand(const GameView& game) {
  std::vector<Vec3> circles;
  for (const auto& spot : FindComponents<TurretShopVM>()) {
    const Ref<PurchaseAreaVM> circle = spot->OpenCircle();
    if (circle && spot->GetPrice() <= Coins()) circles.push_back(GroundOf(*circle));
  }
  const BaseCampModel& camp = *game.Loop().BaseCamp;
  const SceneObject& building = game.Camp().GetObject();
  const auto upgrade = building.GetComponentInChildren<PurchaseAreaVM>();
  if (upgrade && !camp.IsMaxUpgradeLevel().Value() &&
      camp.PurchaseArea->Price().Value() <= Coins()) {
    circles.push_back(GroundOf(*upgrade));
  }
  const auto repair = building.GetComponentInChildren<HealAreaVM>();
  if (repair && NeedsRepair(game) && Coins() >= kPurseForRepair) return GroundOf(*repair);
  return Nearest(circles, GroundOf(game.Player()), kErrandRadius);
}

}  // namespace

void Bot::Act() {
  const std::optional<GameView> game = GameView::Find();
  // The camp's repair comes before any upgrade.
  const bool isCalm = game && game->Enemies().empty();
  const bool buys = isCalm && _style != BotStyle::Thrifty && !NeedsRepair(*game);
  if (!game || _shopper.Act(buys, isCalm)) return _app.Step(kFramesBetweenDecisions);

  Approach(GroundOf(game->Player()), ChooseGoal(*game), kArrivalRadius);
}

bool Bot::WalkTo(const std::string& name) {
  std::vector<Ref<Transform>> things = FindComponents<Transform>();
  std::erase_if(things, [&name](const auto& thing) { return thing->GetObject().Name() != name; });
  const std::optional<GameView> game = GameView::Find();
  if (!game || things.empty()) throw ScriptError(fmt::format("there is no {} on the field", name));
  const Vec3 player = GroundOf(game->Player());
  const auto goal = Nearest(PlacesOf(things), player, std::numeric_limits<float>::max());
  return Approach(player, goal, kArmsLength);
}

bool Bot::Approach(Vec3 player, std::optional<Vec3> goal, float radius) {
  const bool isUnderWay = goal && glm::distance(*goal, player) > radius;
  if (isUnderWay) {
    const Vec3 way = ChooseWay(player, *goal, _way.NextStep(player, *goal));
    _hands.HoldStick({way.x, way.z});
  } else {
    _hands.LetGo();
  }
  _app.Step(kFramesBetweenDecisions);
  return !isUnderWay;
}

Vec3 Bot::ChooseWay(Vec3 player, Vec3 goal, Vec3 step) {
  // A gap that the way finder sees may still be too narrow for the body, and then the survivor
  // rubs against it for good; or the way finder, short of a way round, leads him to and fro. After
  // a while without getting nearer the goal he steps aside, toward the road's middle first, and
  // then to either side in turn.
  constexpr float kHeadway = 1;
  constexpr double kPatience = 4;
  constexpr double kSidestep = 1.5;
  const double now = _app.Time();
  if (now < _asideUntil) return _aside;
  const float distance = glm::distance(player, goal);
  const bool isNewGoal = glm::distance(goal, _headwayGoal) > kHeadway;
  if (isNewGoal || distance < _headwayDistance - kHeadway || now - _headwayTime > 2 * kPatience) {
    _headwayGoal = goal;
    _headwayDistance = distance;
    _headwayTime = now;
  } else if (now - _headwayTime > kPatience) {
    const float middle = player.x > 0 ? -1.f : 1.f;
    _aside = {_sidesteps++ % 2 == 0 ? middle : -middle, 0, 0};
    _asideUntil = now + kSidestep;
    _headwayTime = now;
    return _aside;
  }
  return glm::normalize(step - player);
}

std::optional<Vec3> Bot::ChooseGoal(const GameView& game) const {
  const Vec3 player = GroundOf(game.Player());
  const std::vector<Vec3> enemies = PlacesOf(game.Enemies());
  if (!enemies.empty()) {
    return _style == BotStyle::Still ? std::nullopt : ChooseFightingPlace(game, enemies);
  }
  if (const auto loot = FindLoot(player)) return loot;

  // While a fight is on offer there is time for errands; otherwise an arrow says what to do.
  const Ref<BeginFightArea> circle = FindComponent<BeginFightArea>();
  if (!circle) return FindArrowTarget();
  const std::optional<Vec3> errand = _style == BotStyle::Thrifty ? std::nullopt : FindErrand(game);
  return errand.value_or(GroundOf(*circle));
}

}  // namespace Playtest
