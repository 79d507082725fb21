/*
 * Passes paid advert revenue from the advert event stream to the event log, and ignores the other
 * event types.
 */
#include "Platform/Sandbox/AdRevenue.h"

#include "Engine/Core/EnumName.h"
#include "Platform/Adverts.h"
#include "Platform/Sandbox/EventLog.h"

namespace Platform {

void LogAdRevenue(Engine::Owner owner, Adverts& adverts, EventLog& log, std::string_view service) {
  // The name is copied because the view may not outlive this call. The log is held by reference
  // and must outlive the subscription.
  adverts.Events().Subscribe(owner, [&log, name = std::string(service)](const AdEvent& event) {
    if (event.type != AdEventType::RevenuePaid) return;
    const std::string format(Engine::EnumName(event.format));
    log.Append(name, "ad_impression", {{"format", format}, {"revenue", event.revenue}});
  });
}

}  // namespace Platform
