#pragma once

#include <cstdint>
#include <string>

namespace Ravelin {

/// The developer menu's switches, kept outside the save.
class DebugService {
 public:
  static bool IsManualDateTime();
  static std::int64_t GetManualDiffTime();
  static void SetManualDateTime(bool isManual, std::int64_t manualDiffTime);

  static bool IsForceUpdateMaster();
  static void SetIsForceUpdateMaster(bool isForced);
  static std::string MasterEnv();
  static void SetMasterEnv(const std::string& env);

  /// Off at every start.
  static bool IsFPSCounterVisible();
  static void SetFPSCounterVisibility(bool isVisible);
};

}  // namespace Ravelin
