/*
 * Connects attribution with its key first, then subscribes it to the revenue of the adverts
 * service; no state is kept here.
 */
#include "Shared/Service/TenjinService.h"

#include "Platform/Attribution.h"
#include "Platform/Services.h"
#include "Shared/Utility/Global/GlobalWord.h"

namespace Ravelin {

void TenjinService::Init() const {
  const Platform::Services& platform = Platform::Get();
  platform.attribution.Connect(GlobalWord::AttributionApiKey());
  platform.attribution.SubscribeToAdRevenue(platform.adverts);
}

}  // namespace Ravelin
