#pragma once

#include <string>

namespace Platform {

/// The values that the operator of the game chooses. content/settings.yaml explains each one.
struct Settings {
  /// Where master data is downloaded from. Both folders end in "/".
  struct Content {
    std::string url;
    std::string project;
    int scramble = 0;
    int bundleFingerprint = 0;  ///< Of the bundled tables while they are served, else 0.
  };

  /// The operator's advert account.
  struct AdvertAccount {
    std::string sdkKey;
    std::string bannerUnit;
    std::string rectangleUnit;
    std::string interstitialUnit;
    std::string rewardedUnit;
  };

  /// Switches that are off in a player's build.
  struct Developer {
    bool menu = false;
    std::string scene;  ///< Opened after start-up in place of the game, unless empty.
  };

  std::string appVersion;
  Content content;
  std::string policyHost;  ///< Scheme and host, with no "/" at the end.
  AdvertAccount adverts;
  std::string attributionKey;
  Developer developer;
};

}  // namespace Platform
