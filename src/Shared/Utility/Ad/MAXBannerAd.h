/*
 * Declares two banner units that share all their code and differ in one virtual method.
 */
#pragma once

#include "Platform/Adverts.h"
#include "Shared/Utility/Ad/QMAbstractAd.h"

namespace Ravelin {

/// The banner strip.
class MAXBannerAd : public QMAbstractAd {
 public:
  void LoadAd(std::string adUnitId, Platform::BannerPosition position);
  bool Show() override;
  void Hide() override;

 private:
  // Asked by LoadAd when the banner is created, so a subclass changes the format without touching
  // the rest.
  virtual Platform::AdFormat Format() const { return Platform::AdFormat::Banner; }
};

/// Its larger twin.
class MAXRectangleBannerAd final : public MAXBannerAd {
 private:
  Platform::AdFormat Format() const override { return Platform::AdFormat::Rectangle; }
};

}  // namespace Ravelin
