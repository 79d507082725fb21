/*
 * Brings up the remote configuration as a chain of callbacks: dependency check, default, fetch,
 * activation. A failed check or fetch ends the chain, and the last step raises the flag that
 * RemoteConfigsReady waits for. InitFirebaseSDK has to start the chain, or the wait ends only by
 * its timeout.
 */
#include "Shared/Service/FirebaseService.h"

#include "Platform/RemoteConfig.h"
#include "Platform/Services.h"
#include "Shared/Utility/Global/GlobalMasterEnv.h"

namespace Ravelin {

namespace {

constexpr float kRemoteConfigTimeout = 10;

Platform::RemoteConfig& Sdk() { return Platform::Get().remoteConfig; }

}  // namespace

void FirebaseService::InitFirebaseSDK() {
  const auto onChecked = [this](bool isAvailable) {
    if (isAvailable) InitializeRemoteConfig();
  };
  Sdk().CheckDependencies({this, onChecked});
}

void FirebaseService::InitializeRemoteConfig() {
  Sdk().SetDefault(GlobalMasterEnv::Key, GlobalMasterEnv::Prd);
  FetchDataAsync();
}

void FirebaseService::FetchDataAsync() {
  const auto onFetched = [this](bool isFetched) {
    // The result of the activation is ignored, so the flag is raised either way.
    if (isFetched) Sdk().Activate({this, [this](bool) { OnActivated(); }});
  };
  Sdk().Fetch({this, onFetched});
}

void FirebaseService::OnActivated() {
  Sdk().RequestInstallationToken();
  _isLoadRemoteConfig = true;
}

Task FirebaseService::RemoteConfigsReady() {
  Scope wait;
  // The timeout raises the same flag, so later calls no longer wait.
  Timer::After(wait, kRemoteConfigTimeout, [this] { _isLoadRemoteConfig = true; });
  co_await Until([this] { return _isLoadRemoteConfig; });
}

std::string FirebaseService::GetRemoteConfigValue(const std::string& key) const {
  return Sdk().GetString(key);
}

void FirebaseService::SendAdEvent(AdsType type) const {
  Sdk().LogEvent(fmt::format("Ads_{0}", EnumName(type)));
}

void FirebaseService::SetMasterProperty(const std::string& value) const {
  Sdk().SetUserProperty("target_master", value);
}

}  // namespace Ravelin
