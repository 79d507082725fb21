/*
 * Collects the shared options while the parser runs and turns them into settings only when asked.
 * `RunProgram` parses first and calls the program afterwards, so the program can rely on the
 * options being filled in.
 */
#include "App/CommandLine.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <cstdlib>

namespace Ravelin {

// The parser keeps references to the members, so this object must stay alive and in place until
// parsing is over.
CommandLine::CommandLine(CLI::App& parser) {
  parser.add_option("--data-dir", _dataFolder, "The folder for saves")->type_name("DIR");
  parser.add_option("--settings", _settingsFile, "Settings that differ from content/settings.yaml")
      ->type_name("FILE");
  // Each `--set` takes exactly one value, so the word after it is not swallowed as another
  // assignment.
  parser.add_option("--set", _assignments, "Change one setting; may be repeated")
      ->type_name("KEY=VALUE")
      ->allow_extra_args(false);
  parser.set_version_flag("--version", [&parser] {
    return fmt::format("{} {}", parser.get_name(), AppSettings::Defaults().game.appVersion);
  });
}

AppSettings CommandLine::Settings() const {
  AppSettings settings = AppSettings::Defaults();
  if (!_settingsFile.empty()) settings.Read(_settingsFile);
  for (const std::string& assignment : _assignments) {
    // The first "=" splits, so a value may hold more of them: "a=b=c" sets `a` to "b=c".
    const auto equals = assignment.find('=');
    if (equals == std::string::npos) {
      throw SettingError(fmt::format("--set needs KEY=VALUE, not \"{}\"", assignment));
    }
    settings.Set(assignment.substr(0, equals), assignment.substr(equals + 1));
  }
  return settings;
}

int RunProgram(CLI::App& parser, int argc, char** argv, const std::function<int()>& program) {
  try {
    parser.parse(argc, argv);
    return program();
  } catch (const CLI::ParseError& error) {
    // Asking for help or the version also arrives as a `ParseError`; `exit` prints the answer and
    // returns 0 for it. This handler must come before the one for `std::exception`, its base.
    return parser.exit(error);
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}: {}\n", parser.get_name(), error.what());
    return EXIT_FAILURE;
  }
}

}  // namespace Ravelin
