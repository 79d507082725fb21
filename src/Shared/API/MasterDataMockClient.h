#pragma once

#include "Shared/API/MasterAPIClient.h"
#include "Shared/Database/Master/MasterType.h"

namespace Shared::API {

/// Answers at once from a plain document, content/WorkSpace/Json/MasterData/version.json or
/// game.json, in place of the network.
class MasterDataMockClient {
 public:
  static void Get(Database::MasterType type, const MasterAPIClient::OnTables& onSuccess,
                  const MasterAPIClient::OnFail& onFail);
};

}  // namespace Shared::API
