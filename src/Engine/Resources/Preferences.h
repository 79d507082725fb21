#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <variant>

#include "Engine/Core/Singleton.h"

namespace Engine {

/// Small values by key that outlast the run, in a JSON file. Each change is written at once.
/// A key that holds the other type reads as missing, and so does a whole number beyond `int` for
/// `GetInt`.
class Preferences : public Singleton<Preferences> {
 public:
  /// For the host. A damaged file counts as an empty one: nothing of worth belongs here.
  /// Until a file is opened, values are kept in memory only.
  void Open(std::filesystem::path file);

  int GetInt(const std::string& key, int fallback = 0) const;
  std::int64_t GetLong(const std::string& key, std::int64_t fallback = 0) const;
  std::string GetString(const std::string& key, const std::string& fallback = {}) const;
  bool HasKey(const std::string& key) const { return _values.contains(key); }

  void SetInt(const std::string& key, int value) { SetLong(key, value); }
  void SetLong(const std::string& key, std::int64_t value);
  void SetString(const std::string& key, const std::string& value);

 private:
  template <class T>
  T Get(const std::string& key, const T& fallback) const;
  void Save() const;

  std::filesystem::path _file;
  std::map<std::string, std::variant<std::int64_t, std::string>> _values;
};

}  // namespace Engine
