#pragma once

namespace Ravelin {

/// Brings up the services that need both the save and the master data, in the order in which they
/// depend on one another.
void InitGameServices();

}  // namespace Ravelin
