/*
 * Keeps developer settings in three places: the clock override goes through SaveFileUtility, the
 * master-data switches go through Preferences, and the FPS counter's visibility stays in memory.
 * The getters read straight from their store, and only the counter's setter publishes a message.
 */
#include "Shared/Service/DebugService.h"

#include "Common/Messages.h"
#include "Engine/Resources/Preferences.h"
#include "Shared/Utility/Global/GlobalMasterEnv.h"
#include "Shared/Utility/SaveFileUtility.h"

namespace Ravelin {
namespace {

// These are the stored keys, so a value saved under an old key is no longer found once its string
// changes.
constexpr const char* kIsManualDateTime = "isManualDateTime";
constexpr const char* kManualDiffTime = "manualDiffTime";
constexpr const char* kIsForceUpdateMaster = "IsForceUpdateMaster";
constexpr const char* kMasterEnv = "MasterEnv";

/// The switches that last for one run of the app.
struct UnsavedSwitches : Singleton<UnsavedSwitches> {
  bool isFPSCounterVisible = false;
};

}  // namespace

bool DebugService::IsManualDateTime() { return SaveFileUtility::Get(kIsManualDateTime, false); }

std::int64_t DebugService::GetManualDiffTime() {
  return SaveFileUtility::GetLong(kManualDiffTime, 0);
}

void DebugService::SetManualDateTime(bool isManual, std::int64_t manualDiffTime) {
  SaveFileUtility::Set(kIsManualDateTime, isManual);
  SaveFileUtility::SetLong(kManualDiffTime, manualDiffTime);
}

bool DebugService::IsForceUpdateMaster() {
  // Only a stored 1 counts as on.
  return Preferences::I().GetInt(kIsForceUpdateMaster) == 1;
}

void DebugService::SetIsForceUpdateMaster(bool isForced) {
  Preferences::I().SetInt(kIsForceUpdateMaster, isForced ? 1 : 0);
}

std::string DebugService::MasterEnv() {
  return Preferences::I().GetString(kMasterEnv, GlobalMasterEnv::Dev);
}

void DebugService::SetMasterEnv(const std::string& env) {
  Preferences::I().SetString(kMasterEnv, env);
}

bool DebugService::IsFPSCounterVisible() { return UnsavedSwitches::I().isFPSCounterVisible; }

void DebugService::SetFPSCounterVisibility(bool isVisible) {
  // The value is set before the message goes out, so a listener that calls IsFPSCounterVisible
  // already sees the new one.
  UnsavedSwitches::I().isFPSCounterVisible = isVisible;
  Bus::Publish(SetFPSCounterVisibilityMessage{isVisible});
}

}  // namespace Ravelin
