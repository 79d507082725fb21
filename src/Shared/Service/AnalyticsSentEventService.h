#pragma once

#include <set>
#include <span>
#include <string>

#include "Shared/Prelude.h"

namespace Ravelin {

/// Remembers which events this installation has reported as its first of their name.
class AnalyticsSentEventService : public Singleton<AnalyticsSentEventService> {
 public:
  void Init();
  bool HasSent(const std::string& name) const { return _sentEventsCache.contains(name); }
  void Add(const std::string& name) { Add({&name, 1}); }
  /// Saves the new ones together.
  void Add(std::span<const std::string> names);

 private:
  std::set<std::string> _sentEventsCache;
};

}  // namespace Ravelin
