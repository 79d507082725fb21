/*
 * Settles where the game writes, and reads package files by relative entry name. Construction
 * makes the cache folder and, with it, the data folder above, so both exist before a caller asks
 * for their paths.
 */
#include "Platform/Desktop/DesktopStorage.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace Platform {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kFolderName = "ravelin";

/// The convention counts a relative path as no path.
std::optional<fs::path> AbsolutePathIn(const char* variable) {
  const char* value = std::getenv(variable);
  if (!value || !fs::path(value).is_absolute()) return std::nullopt;
  return value;
}

}  // namespace

DesktopStorage::DesktopStorage(fs::path dataFolder, fs::path packageFolder)
    : _dataFolder(std::move(dataFolder)), _packageFolder(std::move(packageFolder)) {
  fs::create_directories(TemporaryFolder());
}

fs::path DesktopStorage::DefaultDataFolder() {
  // With XDG_DATA_HOME at /data the result is /data/ravelin. With only HOME, at /home/a, it is
  // /home/a/.local/share/ravelin.
  if (const auto dataHome = AbsolutePathIn("XDG_DATA_HOME")) return *dataHome / kFolderName;
  if (const auto home = AbsolutePathIn("HOME")) return *home / ".local/share" / kFolderName;
  throw std::runtime_error("Neither XDG_DATA_HOME nor HOME is set: give a folder with --data-dir");
}

std::optional<std::string> DesktopStorage::ReadPackageFile(std::string_view entry) const {
  const fs::path relative = fs::path(entry).lexically_normal();
  // Normalising has folded inner dots: "a/../b" is now "b" and is read, while "a/../../b" is
  // "../b" and is refused by its first part. The test for empty comes first because an empty path
  // has no first part to dereference.
  if (relative.empty() || relative.is_absolute() || *relative.begin() == "..") return std::nullopt;
  if (!fs::is_regular_file(_packageFolder / relative)) return std::nullopt;

  std::ifstream file(_packageFolder / relative, std::ios::binary);
  if (!file) return std::nullopt;
  return std::string(std::istreambuf_iterator<char>(file), {});
}

}  // namespace Platform
