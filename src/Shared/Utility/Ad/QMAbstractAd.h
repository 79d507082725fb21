#pragma once

#include <string>

#include "Shared/Prelude.h"

namespace Ravelin {

/// One advert unit of the mediation service, whose events it turns into callbacks.
class QMAbstractAd : public Lifetime {
 public:
  /// False when there is nothing to show.
  virtual bool Show() = 0;
  virtual void Hide() {}

  const std::string& AdUnitId() const { return _adUnitId; }
  bool IsShow() const { return _isShow; }

  /// These three run once, and are then cleared.
  Callback<> OnLoaded;
  Callback<> OnFailedToLoad;
  Callback<> OnFailed;
  /// Just before the service is asked to show.
  Callback<> WillShow;
  Callback<> OnDisplayed;
  /// For an interstitial.
  Callback<> OnClosed;
  /// For a video.
  Callback<> OnVideoAdSucceeded;
  Callback<> OnVideoAdClosed;

 protected:
  std::string _adUnitId;
  bool _isShow = false;
};

}  // namespace Ravelin
