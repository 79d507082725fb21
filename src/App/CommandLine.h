#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "App/AppSettings.h"

namespace CLI {
class App;
}

namespace Ravelin {

/// The options of every program that runs the game.
class CommandLine {
 public:
  /// Adds the options to `parser`, which fills this object in.
  explicit CommandLine(CLI::App& parser);
  CommandLine(const CommandLine&) = delete;
  CommandLine& operator=(const CommandLine&) = delete;

  /// Empty when none was given.
  const std::filesystem::path& DataFolder() const { return _dataFolder; }
  /// The defaults, changed by the settings file and then by each `--set`.
  AppSettings Settings() const;

 private:
  std::filesystem::path _dataFolder;
  std::filesystem::path _settingsFile;
  std::vector<std::string> _assignments;
};

/// Parses the arguments and runs `program` for its exit code. Whatever goes wrong becomes one
/// message on standard error and an exit code that is not 0.
int RunProgram(CLI::App& parser, int argc, char** argv, const std::function<int()>& program);

}  // namespace Ravelin
