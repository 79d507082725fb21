/*
 * Keeps integers and strings in a map that mirrors a JSON file. Open() replaces the map with what
 * the file holds, getters read only the map, and each setter changes it and then rewrites the
 * whole file through Save().
 */
#include "Engine/Resources/Preferences.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <limits>

#include "Engine/Core/Log.h"

namespace Engine {

using Json = nlohmann::json;

void Preferences::Open(std::filesystem::path file) {
  _file = std::move(file);
  _values.clear();
  // A missing or malformed file gives a discarded value, which is no object, so the map stays
  // empty.
  const Json stored = Json::parse(std::ifstream(_file), nullptr, /*allow_exceptions=*/false);
  if (!stored.is_object()) return;
  for (const auto& entry : stored.items()) {
    // Entries of other kinds are skipped, and so are gone from the file after the next Save().
    if (entry.value().is_number_integer()) _values[entry.key()] = entry.value().get<std::int64_t>();
    if (entry.value().is_string()) _values[entry.key()] = entry.value().get<std::string>();
  }
}

template <class T>
T Preferences::Get(const std::string& key, const T& fallback) const {
  // get_if gives null when the key holds the other type.
  const T* value = HasKey(key) ? std::get_if<T>(&_values.at(key)) : nullptr;
  return value ? *value : fallback;
}

int Preferences::GetInt(const std::string& key, int fallback) const {
  // Read in full width first: a stored 3000000000 gives the fallback, not a wrapped number.
  const std::int64_t value = GetLong(key, fallback);
  const bool fits =
      value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max();
  return fits ? static_cast<int>(value) : fallback;
}

std::int64_t Preferences::GetLong(const std::string& key, std::int64_t fallback) const {
  return Get(key, fallback);
}

std::string Preferences::GetString(const std::string& key, const std::string& fallback) const {
  return Get(key, fallback);
}

void Preferences::SetLong(const std::string& key, std::int64_t value) {
  _values[key] = value;
  Save();
}

void Preferences::SetString(const std::string& key, const std::string& value) {
  _values[key] = value;
  Save();
}

void Preferences::Save() const {
  if (_file.empty()) return;
  Json stored = Json::object();
  for (const auto& [key, value] : _values) {
    stored[key] = std::visit([](const auto& held) { return Json(held); }, value);
  }

  // Written beside the file and then renamed, so that a crash leaves the old values or the new.
  const std::filesystem::path draft = _file.string() + ".new";
  constexpr int kIndent = 2;
  std::ofstream file(draft);
  // Invalid UTF-8 in a string would make dump() throw; it is replaced instead.
  file << stored.dump(kIndent, ' ', false, Json::error_handler_t::replace) << '\n';
  // Closing flushes, so a failed write shows in the stream before the rename.
  file.close();
  std::error_code error;
  if (file) std::filesystem::rename(draft, _file, error);
  if (!file || error) Log::Error("Cannot write {}", _file.string());
}

}  // namespace Engine
