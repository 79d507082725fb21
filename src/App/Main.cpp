/*
 * Starts the game in a window: parses the arguments, settles the data folder, builds the app and
 * steps it until it ends.
 */
#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include <cstdlib>

#include "App/App.h"
#include "App/CommandLine.h"
#include "App/MainLoop.h"
#include "Platform/Desktop/DesktopStorage.h"

int main(int argc, char** argv) try {
  using namespace Ravelin;

  CLI::App parser("Ravelin: hold the base camp, and take the road back.", "ravelin");
  CommandLine commandLine(parser);
  return RunProgram(parser, argc, argv, [&] {
    AppOptions options{.dataFolder = commandLine.DataFolder(), .display = Display::Window};
    if (options.dataFolder.empty()) {
      options.dataFolder = Platform::DesktopStorage::DefaultDataFolder();
    }
    // Comes before the slow start of the app, so a signal during it is remembered and
    // `RunMainLoop` quits before its first frame.
    CatchQuitSignals();
    App app(options, commandLine.Settings());
    RunMainLoop(app);
    return EXIT_SUCCESS;
  });
} catch (const std::exception& error) {
  // Only setting up the parser gets here: RunProgram reports everything after it.
  fmt::print(stderr, "ravelin: {}\n", error.what());
  return EXIT_FAILURE;
}
