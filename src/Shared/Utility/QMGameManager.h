#pragma once

#include <functional>

#include "Shared/Utility/QMSceneSingleton.h"

namespace Ravelin {

/// The app manager. It outlives every scene, brings up the player's data and the master data for
/// the start-up sequence, and looks after leaving the app and returning to it.
class QMGameManager final : public QMSceneSingleton<QMGameManager> {
 public:
  /// Leaves the manager uninitialised when the save cannot be read.
  Task Init();
  bool IsInitialized() const { return _isInitialized; }
  Task LoadMasterDataAsync(Callback<> onFail);

 private:
  /// Starts the services that need nothing but the master data.
  static void CacheData();
  void OnApplicationPause(bool isInBackground) const;

  bool _isInitialized = false;
};

}  // namespace Ravelin
