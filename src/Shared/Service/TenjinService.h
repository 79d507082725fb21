#pragma once

#include "Shared/Prelude.h"

namespace Ravelin {

/// Connects the attribution service. The events themselves come from `AnalyticsService`.
class TenjinService : public Singleton<TenjinService> {
 public:
  void Init() const;
};

}  // namespace Ravelin
