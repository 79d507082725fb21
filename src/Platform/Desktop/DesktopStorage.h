#pragma once

#include "Platform/Storage.h"

namespace Platform {

/// Keeps everything that the app writes in one folder, and reads the package from another.
class DesktopStorage final : public Storage {
 public:
  /// Creates the data folder if need be.
  DesktopStorage(std::filesystem::path dataFolder, std::filesystem::path packageFolder);

  /// The user's data folder for this game, by the XDG convention.
  static std::filesystem::path DefaultDataFolder();

  std::filesystem::path PersistentFolder() const override { return _dataFolder; }
  std::filesystem::path TemporaryFolder() const override { return _dataFolder / "cache"; }
  std::optional<std::string> ReadPackageFile(std::string_view entry) const override;

 private:
  std::filesystem::path _dataFolder;
  std::filesystem::path _packageFolder;
};

}  // namespace Platform
