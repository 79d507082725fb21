#pragma once

#include "Shared/Prelude.h"

namespace Ravelin {

class LoadingGauge;

/// The start-up sequence: it brings up the data, the outside services and the game's own in a fixed
/// order, and then loads the game. Three popups can stop it on the way.
class LoadingPresenter final : public Component {
 public:
  void Describe(Fields& fields) override;

 private:
  void OnStart() override;
  Task LoadingAppAsync();
  Task InitSdks();
  /// Ends the sequence for good.
  void OnFail();
  /// Never ends.
  Task ShowForceUpdateAppPopup();
  Task ShowGDPRConfigPopup();
  static void ShowOfflinePopup();

  Ref<LoadingGauge> _loadingGauge;
};

}  // namespace Ravelin
