#pragma once

#include <map>
#include <string>

#include "Platform/Sandbox/OutcomeScript.h"

namespace Platform {

/// What becomes of a video that nobody closes.
enum class AdViewer { Watch, Skip };

/// Who answers the purchase sheet: the player, or the sandbox without showing it.
enum class Buyer { Ask, Buy, Cancel };

/// How the sandboxes behave. They read it at every request, so it may be changed while they run.
/// content/settings.yaml explains each value.
struct SandboxSettings {
  struct AdvertScript {
    OutcomeScript init;
    OutcomeScript load;
    OutcomeScript show;
    AdViewer viewer = AdViewer::Watch;
    double interstitialSeconds = 0;
    double videoSeconds = 0;
  };

  struct AnalyticsScript {
    OutcomeScript remoteConfig;
    std::map<std::string, std::string> values;
    std::string abVariant;
  };

  struct RemoteConfigScript {
    OutcomeScript dependencies;
    OutcomeScript fetch;
    OutcomeScript activate;
    std::map<std::string, std::string> values;
  };

  struct ReviewScript {
    OutcomeScript request;
    OutcomeScript launch;
  };

  struct StoreScript {
    OutcomeScript init;
    OutcomeScript payment;
    OutcomeScript restore;
    Buyer buyer = Buyer::Ask;
    bool defersPayments = false;
    bool isOnline = true;
  };

  double latencySeconds = 0;
  StoreScript store;
  AdvertScript adverts;
  AnalyticsScript analytics;
  RemoteConfigScript remoteConfig;
  ReviewScript review;
};

}  // namespace Platform
