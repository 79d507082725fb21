#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>

#include "Platform/Sandbox/SandboxSettings.h"
#include "Platform/Settings.h"

namespace Ravelin {

/// The project's content/ folder. Needs no running engine.
std::filesystem::path ContentFolder();

/// A setting that does not exist, or a value that it cannot take.
class SettingError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// Every setting of content/settings.yaml, which explains them.
struct AppSettings {
  /// The values of content/settings.yaml.
  static AppSettings Defaults();

  /// Changes the settings that a YAML file names. A mistake throws with its file and line.
  void Read(const std::filesystem::path& file);
  /// Changes one setting, such as "content.url". Throws `SettingError`.
  void Set(const std::string& key, const std::string& value);

  std::string firstScene;
  std::string packageFolder;
  std::string masterFolder;
  int windowWidth = 0;
  int windowHeight = 0;
  std::optional<bool> multisampling;
  std::string timeZone;
  std::optional<std::int64_t> clockStart;
  Platform::Settings game;
  Platform::SandboxSettings sandbox;
};

}  // namespace Ravelin
