/*
 * Reads the command line, sets up a simulated app with the chosen folder, display and seed, and
 * runs one script in it. The interpreter's result becomes the exit status, so a calling program
 * can tell a passed script from a failed one.
 */
#include <CLI/CLI.hpp>

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <optional>

#include "App/CommandLine.h"
#include "Engine/Support/TempFolder.h"
#include "Playtest/Interpreter.h"
#include "Support/SimulatedApp.h"

namespace {

/// A folder that is removed when the process ends, also by the command `kill`.
std::filesystem::path ScratchFolder() {
  // Created at the first call, so a run with a folder of its own makes none.
  static std::optional<Engine::TempFolder> folder(std::in_place);
  // A quick exit skips the destructors of statics, so the folder has to be removed by hand.
  std::at_quick_exit([] { folder.reset(); });
  return folder->Path();
}

}  // namespace

int main(int argc, char** argv) {
  using namespace Ravelin;

  CLI::App parser(
      "Plays Ravelin by a script, on simulated time. With no --data-dir it starts a "
      "new game in a temporary folder.",
      "ravelin-playtest");
  CommandLine commandLine(parser);
  std::uint64_t seed = 1;
  bool isDrawing = false;
  std::string scriptName;
  parser.add_option("--seed", seed, "Seeds everything random")->type_name("N");
  parser.add_flag("--draw", isDrawing, "Allow shots; no display is needed");
  parser.add_option("SCRIPT", scriptName, "The script, or - for standard input")
      ->required()
      ->check(CLI::ExistingFile | CLI::IsMember({"-"}));

  return RunProgram(parser, argc, argv, [&] {
    const auto& given = commandLine.DataFolder();
    SimulatedApp app({.dataFolder = given.empty() ? ScratchFolder() : given,
                      .display = isDrawing ? Display::Offscreen : Display::None,
                      .seed = seed},
                     commandLine.Settings());

    std::ifstream file;
    if (scriptName != "-") file.open(scriptName);
    // A stream that was never opened still tests true, so "-" passes here and is read from
    // standard input below.
    if (!file) throw std::runtime_error("Cannot read " + scriptName);
    Playtest::Interpreter interpreter(app, seed);
    return interpreter.Run(file.is_open() ? file : std::cin, scriptName) ? EXIT_SUCCESS
                                                                         : EXIT_FAILURE;
  });
}
