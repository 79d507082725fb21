/*
 * Turns a reward's type text, id and count into a record with a parsed type and an icon path.
 */
#include "Shared/Service/Reward/RewardData.h"

#include "Shared/Service/Reward/RewardService.h"
#include "Shared/Utility/EnumConvertUtil.h"

namespace Ravelin {

// Members are set in declaration order: Type reads the text before TypeStr moves it away, and
// ThumbPath needs Type.
RewardData::RewardData(std::string typeText, int id, int count)
    : Type(EnumConvertUtil::Str2RewardType(typeText)),
      TypeStr(std::move(typeText)),
      Id(id),
      Count(count),
      ThumbPath(RewardService::GetThumbPath(Type, id)) {}

}  // namespace Ravelin
