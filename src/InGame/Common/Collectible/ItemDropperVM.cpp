/*
 * Rolls each entry of the model's loot table on its own, so one drop may yield several kinds of
 * item or nothing. `Drop` finds the direction away from the causer, `RollCount` settles how many
 * units an entry gives, and `DropOne` makes and throws each of them. `Init` must come before
 * `Drop`, which reads the table from the model.
 */
#include "InGame/Common/Collectible/ItemDropperVM.h"

#include "Engine/Physics/RigidBody.h"
#include "InGame/Common/Collectible/Coin.h"
#include "InGame/Common/Collectible/IDropItem.h"
#include "Shared/Service/ParameterService.h"
#include "Shared/Service/Purchase/PlayerPurchaseProductService.h"
#include "Shared/Service/StatusUpgradeRewardService.h"

namespace Ravelin::InGame {

namespace {

/// The bought rate takes the place of the boost's; they are never multiplied.
float CoinRate() {
  if (PlayerPurchaseProductService::I().IsCoinDropRateUp()) {
    return ParameterService::I().GetParam("status_upgrade_purchase_coin_drop_rate_up");
  }
  return StatusUpgradeRewardService::I().RateOf(StatusUpgradeRewardType::CoinDropRateUp).Value();
}

int RollCount(const DropItemData& entry) {
  // At a rate of 0.25 a roll of 0.3 drops nothing, while 0.2 goes on to the count.
  if (Random::Game().Value() > entry.DropRate) return 0;
  // The upper bound is exclusive: 1 and 4 give 1, 2 or 3.
  const int count = Random::Game().Range(entry.MinAmount, entry.MaxAmount);
  // The rate applies to coins only; other items keep the count as rolled.
  if (!entry.Item.GetComponent<Coin>()) return count;
  // At a rate of 1.5, 3 coins make 4.5 and round to 4, while 5 make 7.5 and round to 8.
  const float scaled =
      std::nearbyint(CoinRate() * static_cast<float>(count));  // Halves go to even.
  // Casting a float that does not fit an int is undefined, so a result that is too large, or not a
  // number, counts as no coins.
  return std::abs(scaled) < static_cast<float>(std::numeric_limits<int>::max())
             ? static_cast<int>(scaled)
             : 0;
}

}  // namespace

REGISTER_COMPONENT(ItemDropperVM);

void ItemDropperVM::Describe(Fields& fields) {
  fields("_dropItemDatas", _dropItemDatas);
  fields("_planeScatterPower", _planeScatterPower);
  fields("_heightScatterPowerMin", _heightScatterPowerMin);
  fields("_heightScatterPowerMax", _heightScatterPowerMax);
  fields("_knockBackPower", _knockBackPower);
}

void ItemDropperVM::Init(std::shared_ptr<ItemDropperModel> model) {
  VM::Init(std::move(model));
  // Must follow the base `Init`, which takes over the model that `_prop` refers to.
  _prop->SetDropItemDatas(_dropItemDatas);
}

void ItemDropperVM::Drop(Ref<SceneObject> causer) {
  Vec3 away;
  if (causer) away = Normalized(GetTransform().Position() - causer->GetTransform().Position());
  for (const DropItemData& entry : _prop->DropItemDatas()) {
    // Skipped before the roll, since `RollCount` looks for a `Coin` on the template.
    if (!entry.Item) continue;
    // The count is rolled once, as the loop starts; each unit then gets its own turn and scatter.
    for (int left = RollCount(entry); left > 0; --left) {
      DropOne(entry, Flat(away) * _knockBackPower);
    }
  }
}

void ItemDropperVM::DropOne(const DropItemData& entry, Vec3 knockBack) const {
  Random& random = Random::Game();
  const auto item =
      Instantiate(entry.Item, GetTransform().Position(), Yaw(random.Range(0.f, 360.f)));
  // Tells the item its entry right after it is made, so that a weapon can build its views from
  // `ParameterId`.
  if (const auto drop = item->GetComponent<IDropItem>()) drop->InitDropItemData(entry);
  const auto body = item->GetComponent<RigidBody>();
  // Without a body there is nothing to throw, and the item stays where it was made.
  if (!body) return;
  const Vec2 scatter = random.InsideUnitCircle() * _planeScatterPower;
  const float lift = random.Range(_heightScatterPowerMin, _heightScatterPowerMax);
  // The scatter lies in the ground plane: its second component goes to z, and y takes the lift.
  body->AddForce(Vec3{scatter.x, lift, scatter.y} + knockBack);
}

}  // namespace Ravelin::InGame
