#pragma once

#include <string_view>

#include "Shared/Service/Reward/RewardType.h"
#include "Shared/Service/Shop/ShopCostType.h"
#include "Shared/Utility/Extention/EnumExt.h"

/// Reads the type names of the shop's master data.
namespace Ravelin::EnumConvertUtil {

inline RewardType Str2RewardType(std::string_view text) {
  return EnumExt::TryParse<RewardType>(text).value_or(RewardType::None);
}

inline ShopCostType Str2ShopCostType(std::string_view text) {
  return EnumExt::TryParse<ShopCostType>(text).value_or(ShopCostType::Free);
}

}  // namespace Ravelin::EnumConvertUtil
