/*
 * Runs the store's review flow as a coroutine, in two steps, when both a parameter and a saved
 * flag allow it.
 */
#include "Shared/Service/ReviewService.h"

#include "Platform/ReviewPrompt.h"
#include "Platform/Services.h"
#include "Shared/Service/ParameterService.h"

namespace Ravelin {
namespace {

using Platform::ReviewPrompt;

/// Starts one step of the store's flow and waits to hear whether it succeeded.
TaskOf<bool> RunStep(void (ReviewPrompt::*step)(Callback<bool>)) {
  bool succeeded = false;
  co_await Wait([&](Scope& wait, Resumer resume) {
    // The answer is stored before resuming, because the resumed coroutine reads it straight away.
    // The reference stays valid as the variable lives in the suspended coroutine's frame.
    const auto onDone = [&succeeded, resume](bool answer) {
      succeeded = answer;
      resume();
    };
    (Platform::Get().review.*step)({wait, onDone});
  });
  co_return succeeded;
}

}  // namespace

bool ReviewService::ShouldShowReview() const {
  return ParameterService::I().GetBool("can_review_Android") && _info->EnableReview;
}

Task ReviewService::ShowReviewPopup() {
  if (!ShouldShowReview()) co_return;
  // Cleared before the first wait, so a second call made during the flow stops at the check above.
  SetEnabledReview(false);
  co_await ShowAndroidReview();
}

Task ReviewService::ShowAndroidReview() {
  if (co_await RunStep(&ReviewPrompt::RequestFlow)) co_await RunStep(&ReviewPrompt::LaunchFlow);
}

void ReviewService::SetEnabledReview(bool enable) {
  _info.Store(&PlayerInfoDTO::EnableReview, enable);
}

}  // namespace Ravelin
