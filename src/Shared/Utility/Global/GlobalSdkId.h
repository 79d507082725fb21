/*
 * Reads the settings anew on each call and returns references into them, not copies, so a caller
 * that keeps one relies on the settings staying alive and sees a later change of the string.
 */
#pragma once

#include "Platform/Services.h"
#include "Platform/Settings.h"

/// The advert service's key and unit ids, from the settings.
namespace Ravelin::GlobalSdkId {

inline const std::string& SdkKey() { return Platform::Get().settings.adverts.sdkKey; }
inline const std::string& Banner() { return Platform::Get().settings.adverts.bannerUnit; }
inline const std::string& Rectangle() { return Platform::Get().settings.adverts.rectangleUnit; }
inline const std::string& Interstitial() {
  return Platform::Get().settings.adverts.interstitialUnit;
}
inline const std::string& Rewarded() { return Platform::Get().settings.adverts.rewardedUnit; }

}  // namespace Ravelin::GlobalSdkId
