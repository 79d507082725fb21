#pragma once

#include <string>

#include "Shared/Database/Base/BaseDTO.h"

// Master data of the shop and its packs.

namespace Shared::Database {

/// A product of the store.
struct IapProductDTO : MasterVO {
  int Id = 0;
  int IapId = 0;
  std::string ProductType;  // Consumable or NonConsumable.
  std::string ProductId;    // As the store knows it.
};

/// One offer of the shop.
struct ShopDTO : MasterVO {
  int Id = 0;
  int ShopId = 0;  // For analytics.
  int SortOrder = 0;
  std::string ItemType;  // A RewardType.
  int ItemId = 0;
  int ItemCount = 0;
  std::string ImgName;
  std::string CostType;  // A ShopCostType.
  int CostCount = 0;     // Dollars, for that cost type.
  int IapId = 0;
  std::string StartDate;       // A date, or "none".
  std::string EndDate;         // A date, or "none".
  std::string VersionIos;      // Unused.
  std::string VersionAndroid;  // The oldest app that offers it.
};

/// The name and blurb of a pack.
struct ShopPackDTO : MasterVO {
  int Id = 0;
  int PackId = 0;
  std::string Name;
  std::string Desc;
};

/// The stretch of road on which a pack is offered, its end excluded.
struct ShopStageProgressPackDTO : MasterVO {
  int Id = 0;
  int PackId = 0;
  int LoopId = 0;
  int UnlockStartFieldId = 0;
  int UnlockStartStageId = 0;
  int UnlockStartWaveId = 0;
  int UnlockEndFieldId = 0;
  int UnlockEndStageId = 0;
  int UnlockEndWaveId = 0;
};

/// One item in a pack.
struct ShopPackDetailDTO : MasterVO {
  int Id = 0;
  int ShopPackDetailId = 0;  // Unused.
  int PackId = 0;
  std::string ItemType;  // A RewardType.
  int ItemId = 0;
  int ItemVal = 0;  // How many.
};

/// Part of the data format; the shop takes its numbers from ParameterDTO instead.
struct ShopParameterDTO : MasterVO {
  int Id = 0;
  std::string Keyword;
  float Number = 0;
};

/// A wave at which a pack is advertised.
struct PurchaserPopupTimingDTO : MasterVO {
  int Id = 0;
  int StageId = 0;
  int WaveId = 0;
  std::string PopupType;  // A ShopAppealPopupType.
};

}  // namespace Shared::Database
