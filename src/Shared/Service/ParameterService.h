#pragma once

#include <string_view>

#include "Shared/Prelude.h"

namespace Ravelin {

/// The tunable numbers of the master table "parameter". A missing keyword reads as 0, and so does
/// every keyword until master data is loaded.
class ParameterService : public Singleton<ParameterService> {
 public:
  float GetParam(std::string_view key) const;
  bool GetBool(std::string_view key) const { return GetParam(key) != 0; }
  /// Truncated toward zero.
  int GetInt(std::string_view key) const;
};

}  // namespace Ravelin
