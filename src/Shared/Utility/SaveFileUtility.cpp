/*
 * Serves two separate stores: the texts in Data.bytes and the switches in Preferences. The text
 * getters read the copy in the persistent folder, not the one in the package, so CopyDataFile has
 * to run first where there is no copy yet. They parse the file afresh at each call, so a new copy
 * counts from the next call on.
 */
#include "Shared/Utility/SaveFileUtility.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <optional>

#include "Engine/Resources/Preferences.h"
#include "Platform/Services.h"
#include "Platform/Storage.h"

namespace Ravelin::SaveFileUtility {
namespace {

using Engine::Preferences;
using Json = nlohmann::json;

constexpr const char* kPackageEntry = "assets/Data/Data.bytes";

std::filesystem::path DataPath() {
  return Platform::Get().storage.PersistentFolder() / "Data.bytes";
}

std::string ReadData(const char* tag) {
  std::ifstream stream(DataPath());
  // With exceptions off, a missing or malformed file gives a discarded value, on which find
  // returns end().
  const Json entries = Json::parse(stream, nullptr, /*allow_exceptions=*/false);
  const auto entry = entries.find(tag);
  // A value that is not text counts as missing; get alone would throw on it.
  return entry != entries.end() && entry->is_string() ? entry->get<std::string>() : std::string();
}

/// Keeps the switches apart from the other preferences.
std::string SwitchKey(const std::string& key) { return "switch." + key; }

}  // namespace

bool CopyDataFile() {
  const std::optional<std::string> bytes = Platform::Get().storage.ReadPackageFile(kPackageEntry);
  // When the package entry cannot be read, && stops before the ofstream truncates the old copy.
  // The flush pushes buffered bytes out before the stream's state becomes the result.
  return bytes && std::ofstream(DataPath(), std::ios::binary) << *bytes << std::flush;
}

std::string GetDBKey() { return ReadData("DBKey"); }
std::string GetServerTimeKey() { return ReadData("ServerTimeKey"); }
std::string GetServerTimeIV() { return ReadData("ServerTimeIV"); }

bool Get(const std::string& key, bool defaultValue) {
  // Once stored, the first default wins over a different one passed later.
  if (!Preferences::I().HasKey(SwitchKey(key))) Set(key, defaultValue);
  return Preferences::I().GetInt(SwitchKey(key), defaultValue) != 0;
}

std::string GetStr(const std::string& key, const std::string& defaultValue) {
  if (!Preferences::I().HasKey(SwitchKey(key))) SetStr(key, defaultValue);
  return Preferences::I().GetString(SwitchKey(key), defaultValue);
}

void Set(const std::string& key, bool value) { Preferences::I().SetInt(SwitchKey(key), value); }

void SetStr(const std::string& key, const std::string& value) {
  Preferences::I().SetString(SwitchKey(key), value);
}

std::int64_t GetLong(const std::string& key, std::int64_t defaultValue) {
  return Preferences::I().GetLong(SwitchKey(key), defaultValue);
}

void SetLong(const std::string& key, std::int64_t value) {
  Preferences::I().SetLong(SwitchKey(key), value);
}

}  // namespace Ravelin::SaveFileUtility
