#pragma once

#include <functional>

namespace Ravelin {

/// How long something took, in milliseconds.
struct Cost {
  double elapsed = 0;
  /// This thread's own work: it leaves out waiting for the disk, and for other programs.
  double working = 0;
};

Cost CostOf(const std::function<void()>& work);

/// The memory that the process holds just now.
double ResidentMegabytes();
/// What has been allocated and not freed. A leak shows here long before it needs new pages.
double HeapMegabytes();

}  // namespace Ravelin
