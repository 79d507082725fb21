/*
 * Reads a master document from the game's content and runs its callback before returning. A
 * DataError, be it for a missing file or thrown by onSuccess to refuse the tables, is reported
 * with the path and then leads to onFail.
 */
#include "Shared/API/MasterDataMockClient.h"

#include <nlohmann/json.hpp>

#include "Engine/Resources/Content.h"
#include "Shared/Database/Base/DataError.h"
#include "Shared/Database/Master/MasterFile.h"

namespace Shared::API {

void MasterDataMockClient::Get(Database::MasterType type,
                               const MasterAPIClient::OnTables& onSuccess,
                               const MasterAPIClient::OnFail& onFail) {
  const std::string stem = type == Database::MasterType::Version ? "version" : "game";
  const std::string path = "WorkSpace/Json/MasterData/" + stem;
  try {
    const auto file = Engine::Content::I().Find(path, ".json");
    if (!file) throw Database::DataError("there is no such file");
    // The document is plain, so it goes to Parse and needs no scramble value, unlike a download.
    onSuccess(Database::MasterFile::Parse(file->ReadBytes()));
  } catch (const Database::DataError& error) {
    Database::ReportDataError(path + ": " + error.what());
    if (onFail) onFail();
  }
}

}  // namespace Shared::API
