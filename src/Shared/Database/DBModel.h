#pragma once

#include <functional>
#include <string>

#include "Engine/Core/Singleton.h"
#include "Engine/Tasks/Task.h"
#include "Shared/Database/Game/GameMasterModel.h"
#include "Shared/Database/Player/PlayerModel.h"
#include "Shared/Database/Version/VersionMasterModel.h"

namespace Shared::Database {

/// The root of the data store: the save and the master data, cached in memory.
class DBModel : public Engine::Singleton<DBModel> {
 public:
  DBModel();
  ~DBModel() override;

  /// Opens and loads the save. When it cannot be read, IsInitialize stays false, the cause goes to
  /// standard error and the file is left as it was; nothing may be saved then.
  Engine::Task Init();

  /// Fetches the version master, then downloads the game master or reads it back from the
  /// database. After a failure it calls `onFailed` once and never ends.
  Engine::Task LoadMasterData(std::string env, std::function<void()> onFailed);

  /// Loads the save again, and forgets that master data was loaded.
  Engine::Task Reset(std::function<void()> callback);

  /// Copies what the save's log holds into the file, with the syncs that takes. For moments when
  /// no frame is played: a scene load, going to the background. Does nothing before Init has
  /// succeeded.
  void FoldLog();

  /// Empty when the environment or the released app version cannot be part of an address.
  std::string GetMasterDownloadUrl(const std::string& env, MasterType type) const;

  bool IsInitialize() const { return _isInitialize; }
  bool IsCompleteLoadMasterData() const { return _isCompleteLoadMasterData; }
  bool IsCompleteReady() const { return _isInitialize && _isCompleteLoadMasterData; }

  PlayerModel Player;
  VersionMasterModel Version;
  GameMasterModel Game;

 private:
  Engine::Task RenewGameMaster(std::string env, std::function<void()> onFailed);

  bool _isInitialize = false;
  bool _isCompleteLoadMasterData = false;
};

}  // namespace Shared::Database
