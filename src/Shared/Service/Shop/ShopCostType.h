#pragma once

namespace Ravelin {

/// How a shop entry is paid for. Master data uses the members' names.
enum class ShopCostType { Free, Purchase, Ad, Daily, Dollar };

}  // namespace Ravelin
