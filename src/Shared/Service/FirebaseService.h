#pragma once

#include <string>

#include "Shared/Prelude.h"
#include "Shared/Utility/Ad/AdsType.h"

namespace Ravelin {

/// Drives the remote-configuration and event service, which chooses the master environment.
class FirebaseService : public Singleton<FirebaseService> {
 public:
  void InitFirebaseSDK();
  /// Ends when the remote values are active, or after ten seconds.
  Task RemoteConfigsReady();
  std::string GetRemoteConfigValue(const std::string& key) const;
  void SendAdEvent(AdsType type) const;
  void SetMasterProperty(const std::string& value) const;

 private:
  void InitializeRemoteConfig();
  void FetchDataAsync();
  void OnActivated();

  bool _isLoadRemoteConfig = false;
};

}  // namespace Ravelin
