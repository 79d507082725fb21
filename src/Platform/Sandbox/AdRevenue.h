#pragma once

#include <string_view>

#include "Engine/Core/Lifetime.h"

namespace Platform {

class Adverts;
class EventLog;

/// Logs the revenue of every advert as an "ad_impression" event of `service`.
void LogAdRevenue(Engine::Owner owner, Adverts& adverts, EventLog& log, std::string_view service);

}  // namespace Platform
