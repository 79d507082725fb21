#include "Shared/Database/DBModel.h"

#include <fmt/format.h>

#include "Platform/Services.h"
#include "Platform/Settings.h"
#include "Shared/API/URL.h"
#include "Shared/Database/Base/DataError.h"
#include "Shared/Database/SQLite/Define.h"
#include "Shared/Database/SQLite/SQLiteHelper.h"
#include "Shared/Service/PlayerService.h"
#include "Shared/Service/VersionService.h"
#include "Shared/Utility/SaveFileUtility.h"

namespace Shared::Database {
namespace {

using Engine::Task;
using Ravelin::PlayerService;
using Ravelin::VersionService;

/// As a stored game version: the database holds no game master that can be trusted.
constexpr int kNoGameMaster = 0;

int BundleFingerprint() { return Platform::Get().settings.content.bundleFingerprint; }

/// Bundled tables are edited without a new version number, so the database also remembers which
/// bundle its tables came from.
bool IsStoredGameMasterCurrent() {
  return !VersionService::I().ShouldUpdateGameMaster() &&
         PlayerService::I().GameVersion() != kNoGameMaster &&
         SQLiteHelper::I().GetUserVersion() == BundleFingerprint();
}

}  // namespace

DBModel::DBModel() = default;
DBModel::~DBModel() = default;

Task DBModel::Init() {
  if (_isInitialize) co_return;
  // A load reads the file as it lies now, with the key that the package has now.
  SQLiteHelper::I().Close();
  if (!Ravelin::SaveFileUtility::CopyDataFile()) {
    ReportDataError("Cannot copy Data.bytes, which holds the save's key, from the package");
  } else if (!Player.Init() || !Player.CacheFromDB()) {
    ReportDataError(fmt::format("Cannot load the save {}. {}", Define::DatabasePath().string(),
                                SQLiteHelper::I().LastError()));
    SQLiteHelper::I().Close();
  } else {
    _isInitialize = true;
  }
}

Task DBModel::LoadMasterData(std::string env, std::function<void()> onFailed) {
  co_await Version.Download(GetMasterDownloadUrl(env, MasterType::Version), onFailed);
  if (!IsStoredGameMasterCurrent() || !Game.CacheFromDB()) co_await RenewGameMaster(env, onFailed);
  VersionService::I().RefreshAppVersion();
  _isCompleteLoadMasterData = true;
}

Task DBModel::RenewGameMaster(std::string env, std::function<void()> onFailed) {
  // Until the last table is written, an interrupted or failed rewrite leads to a fresh download.
  const auto distrustStored = [] { PlayerService::I().SetGameVersion(kNoGameMaster); };
  const bool isStored =
      co_await Game.Download(GetMasterDownloadUrl(env, MasterType::Game), onFailed, distrustStored);
  if (isStored && SQLiteHelper::I().SetUserVersion(BundleFingerprint()) == Define::SQLITE_OK) {
    PlayerService::I().SetGameVersion(VersionService::I().GetGameMasterVersion());
  }
}

Task DBModel::Reset(std::function<void()> callback) {
  _isInitialize = false;
  _isCompleteLoadMasterData = false;
  co_await Init();
  if (callback) callback();
}

void DBModel::FoldLog() {
  if (_isInitialize) SQLiteHelper::I().FoldLog();
}

std::string DBModel::GetMasterDownloadUrl(const std::string& env, MasterType type) const {
  using namespace API::URL;
  try {
    const std::string folder = EncodeSegment(env);
    if (type == MasterType::Version) return Root() + VersionMasterPath(folder);
    if (!IsReleaseBound(env)) return Root() + GameMasterPath(folder, {});

    const ReleasedMasterDTO* release = VersionService::I().GetReleasedMasterEntity();
    if (!release) throw DataError("No app version has been released");
    return Root() + GameMasterPath(folder, EncodeSegment(release->AppVersion));
  } catch (const DataError& error) {
    ReportDataError(error.what());
    return {};
  }
}

}  // namespace Shared::Database
