/*
 * Renders the recipe named by the first argument into the WAV file named by the second, reporting
 * failures on the error stream.
 */
#include <cstdlib>
#include <exception>
#include <iostream>

#include "Synth/Recipe.h"
#include "Synth/WavFile.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "Usage: ravelin-synth RECIPE.sound OUT.wav\n";
    return EXIT_FAILURE;
  }
  try {
    Synth::WriteWav(Synth::RenderRecipe(argv[1]), argv[2]);
  } catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return EXIT_FAILURE;
  }
  return EXIT_SUCCESS;
}
