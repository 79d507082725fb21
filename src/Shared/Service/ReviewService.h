#pragma once

#include "Shared/Database/DBModel.h"
#include "Shared/Prelude.h"
#include "Shared/Service/SavedRow.h"

namespace Ravelin {

/// Asks the player to rate the game, at most once for each installed version.
class ReviewService : public Singleton<ReviewService> {
 public:
  bool ShouldShowReview() const;
  /// Runs the store's flow if it is allowed. A failure is silent, and is not tried again.
  Task ShowReviewPopup();
  Task ShowAndroidReview();

  void SetEnabledReview(bool enable);
  void SetEnabledFirstReview(bool enable) { SetEnabledReview(enable); }

 private:
  SavedRow<PlayerInfoDTO> _info{DBModel::I().Player.PlayerInfo};
};

}  // namespace Ravelin
