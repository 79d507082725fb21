/*
 * Creates a banner at a given position, then shows and hides it by its unit id, which LoadAd must
 * have set.
 */
#include "Shared/Utility/Ad/MAXBannerAd.h"

#include "Platform/Services.h"

namespace Ravelin {

void MAXBannerAd::LoadAd(std::string adUnitId, Platform::BannerPosition position) {
  _adUnitId = std::move(adUnitId);
  Platform::Get().adverts.CreateBanner(Format(), _adUnitId, position);
}

bool MAXBannerAd::Show() {
  WillShow();
  Platform::Get().adverts.ShowBanner(_adUnitId);
  _isShow = true;
  return true;
}

void MAXBannerAd::Hide() {
  // Reaches the service only if the banner is showing, so a repeated call does nothing.
  if (std::exchange(_isShow, false)) Platform::Get().adverts.HideBanner(_adUnitId);
}

}  // namespace Ravelin
