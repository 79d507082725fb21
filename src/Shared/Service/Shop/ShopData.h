#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Shared/Database/Game/ShopRows.h"
#include "Shared/Prelude.h"
#include "Shared/Service/Reward/RewardData.h"
#include "Shared/Service/Shop/ShopCostType.h"

namespace Ravelin {

/// An entry of the shop as the screens show it. Two are equal when they stand for the same row.
struct ShopData {
  bool operator==(const ShopData& other) const { return Dto == other.Dto; }
  bool IsPack() const { return IsPackType(Type); }
  /// The row's `Id`, not its column of this name.
  int ShopId() const { return Dto ? Dto->Id : 0; }
  void SetEndTime(std::int64_t time) { EndDate = time; }

  const ShopDTO* Dto = nullptr;
  RewardType Type = RewardType::None;
  ShopCostType CostType = ShopCostType::Free;
  // Only packs have these two.
  std::string Name;
  std::string Desc;
  std::string PriceText;
  std::vector<RewardData> Rewards;
  bool CanPurchase = true;
  bool IsNonConsumable = false;
  /// When the starter pack's offer ends; 0 for other entries.
  std::int64_t EndDate = 0;
};

}  // namespace Ravelin
