/*
 * Reads the command line into PreviewOptions, has a Studio take the pictures and saves the sheet
 * as a PNG. There are three modes, which are close-ups by default, the game's view and a screen,
 * and the mode decides the picture size. Parsing has to come first, as the Studio makes its window
 * in that size.
 */
#include <CLI/CLI.hpp>

#include <array>
#include <cstdio>

#include "Studio.h"

namespace {

constexpr int kLeastSide = 64;
constexpr int kMostSide = 4096;
constexpr int kMostPictures = 32;

// The parser keeps references to the fields of `options` and fills them during the parse, so the
// object has to outlive it.
void AddOptions(CLI::App& app, Preview::PreviewOptions& options) {
  // A check returns an empty text to accept a value and the complaint to refuse it.
  const auto isColor = [](const std::string& text) {
    return Engine::Color::Parse(text) ? "" : "expected #rrggbb";
  };
  const auto setFocus = [&](const std::array<float, 3>& p) { options.focus = {p[0], p[1], p[2]}; };
  app.add_option("subjects", options.subjects, "Models, templates or folders of them")->required();
  app.add_option("-o,--output", options.output, "The PNG to write");
  app.add_flag("--game", options.isGameView, "One picture of all, from the game's camera");
  app.add_option("--angles", options.angles, "Pictures from so many sides")
      ->check(CLI::Range(1, kMostPictures));
  app.add_option("--yaw", options.yaw, "Turns the subjects; at 180 they face the camera");
  app.add_option("--pitch", options.pitch, "Degrees that the camera looks down");
  app.add_option("--zoom", options.zoom, "Above 1 is nearer")->check(CLI::PositiveNumber);
  app.add_option("--extent", options.extent, "Shows so many metres to each side, for effects")
      ->check(CLI::PositiveNumber);
  app.add_option_function<std::array<float, 3>>("--focus", setFocus, "Shifts the view by X,Y,Z")
      ->delimiter(',');
  app.add_option("--ground", options.ground, "The floor's colour")->check(isColor);
  app.add_option("--state", options.state, "The animator state to play");
  // Takes one pair each time it is given, so a subject that follows isn't read as another pair.
  app.add_option("--set", options.parameters, "Sets an animator parameter: NAME=NUMBER")
      ->delimiter('=')
      ->allow_extra_args(false);
  app.add_option("--time", options.time, "Seconds that pass before the last picture")
      ->check(CLI::NonNegativeNumber);
  app.add_option("--frames", options.frames, "Pictures spread over that time")
      ->check(CLI::Range(1, kMostPictures));
}

}  // namespace

// Whatever fails, setting up the parser included, ends as one message.
int main(int argc, char** argv) try {
  CLI::App app("Takes pictures of models and templates, with no display.", "ravelin-preview");
  Preview::PreviewOptions options;
  int cell = 400;
  std::array<int, 2> screen{640, 1136};
  AddOptions(app, options);
  app.add_option("--cell", cell, "The side of each close-up, in pixels")
      ->check(CLI::Range(kLeastSide, kMostSide));
  app.add_option("--screen", screen, "Shows a scene or UI template on a screen of WIDTHxHEIGHT")
      ->delimiter('x')
      ->check(CLI::Range(kLeastSide, kMostSide));
  // Returns from main by itself after a mistake or a request for help, so nothing below runs then.
  CLI11_PARSE(app, argc, argv);
  // Counted and not compared, because `screen` has a default size that the game's view uses too.
  options.isScreen = app.count("--screen") > 0;
  const bool isCloseUp = !options.isScreen && !options.isGameView;
  // A close-up is square. With --game alone the picture is 640 by 1136.
  options.size = isCloseUp ? glm::ivec2(cell) : glm::ivec2(screen[0], screen[1]);

  Preview::Studio(options).Shoot().SavePng(options.output);
  return 0;
} catch (const std::exception& error) {
  fmt::print(stderr, "{}\n", error.what());
  return 1;
}
