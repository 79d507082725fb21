/*
 * Renders short recipes from a temporary folder and judges the sound by its length, its peak and a
 * count of its cycles. Faulty recipes are rendered as well, for the file, line and text of their
 * errors. All go through Render, which writes the recipe beside a small instrument bank that songs
 * can name.
 */
#include <gmock/gmock.h>

#include "Engine/Support/TempFolder.h"
#include "Synth/Recipe.h"
#include "Synth/RecipeNode.h"

namespace Synth {
namespace {

class Recipe : public testing::Test {
 protected:
  Signal Render(const std::string& text) {
    // A plain sine at a steady level, so that pitch and peak can be worked out by hand.
    _folder.Write("test.band", "Pure: [{wave: sine, sustain: 1, release: 0.001}]");
    _folder.Write("test.sound", text);
    return RenderRecipe(_folder.Path() / "test.sound");
  }

 private:
  Engine::TempFolder _folder;
};

double Hertz(const Signal& signal, double from, double to) {
  int cycles = 0;
  for (std::size_t i = ToFrames(from); i < ToFrames(to); ++i) {
    // A sine rises through zero once in each cycle. The next sample is read too, so `to` must lie
    // before the end of the signal.
    cycles += signal.channels[0].at(i) < 0 && signal.channels[0].at(i + 1) >= 0;
  }
  return cycles / (to - from);
}

TEST_F(Recipe, PlaysPatternsInTuneInTimeAndAtTheStatedLoudness) {
  const Signal song = Render(R"(
    {loudness: -20, band: test, tempo: 60, bars: 2,
     tracks: [{instrument: Pure, steps: 4, patterns: {a: A4 - C#5 Bb3}, play: a a+12}]})");
  // At tempo 60 a step lasts one second here. Pattern `a` fills four: A4 held for two, then C#5
  // and Bb3. Its repeat, 12 semitones higher, makes eight.
  EXPECT_EQ(song.Size(), ToFrames(8));
  // One cycle more or less in 0.7 seconds is 1.4 Hz, hence the tolerance of 2. The windows keep
  // clear of the note changes.
  EXPECT_NEAR(Hertz(song, 1.1, 1.8), 440, 2);
  EXPECT_NEAR(Hertz(song, 2.1, 2.8), 554.4, 2);
  EXPECT_NEAR(Hertz(song, 3.1, 3.8), 233.1, 2);
  EXPECT_NEAR(Hertz(song, 4.1, 4.8), 880, 2);
  // A loudness of -20 dB is a level of 0.1, and the peak of a sine is the square root of 2 times
  // its level.
  EXPECT_NEAR(song.Peak(), 0.1 * std::numbers::sqrt2, 0.02);
}

TEST_F(Recipe, WhatRingsPastTheEndOfALoopSoundsAtItsStart) {
  const Signal loop =
      Render("{loudness: -20, loop: 1, layers: [{wave: sine, pitch: 300, start: 0.9, hold: 0.6}]}");
  // The tone lasts from 0.9 to 1.5, so its last half second has to sound from 0 to 0.5 of the
  // one-second loop.
  EXPECT_EQ(loop.Size(), ToFrames(1));
  EXPECT_NEAR(Hertz(loop, 0, 0.5), 300, 3);
}

TEST_F(Recipe, AMistakeNamesItsFileAndLine) {
  // Four full lines and the start of the fifth, where the track of each case goes.
  const std::string song = "band: test\ntempo: 90\nbars: 2\ntracks:\n- ";
  const std::pair<std::string, std::string> cases[] = {
      {"layers:\n- wave: sine\n  pich: 3", "3: unknown field 'pich'"},
      {"layers:\n- wave: sinus", "2: expected sine"},
      {"layers:\n- {wave: saw, decay: -1}", "2: expected a number from"},
      {"layers:\n- {wave: saw, pitch: {1: 50, 0: 60}}", "2: times must rise"},
      {"layers: [{wave: saw, pitch: 90}]", "1: missing field 'loudness'"},
      {"loudness: -9\nlayers: }", "2: "},
      {"loudness: -9", "1: the recipe is silent"},
      {song + "{instrument: Tuba, play: C4}", "5: no instrument 'Tuba'"},
      {song + "{instrument: Pure, play: H4}", "5: 'H4' is not a note"},
      {song + "{instrument: Pure, play: x . | x}", "5: a bar line after 2 steps"},
      {song + "{instrument: Pure, play: x . x}", "5: 3 steps do not fill"},
      {song + "{instrument: Pure, patterns: {a: x}, play: b}", "5: 'b' names no pattern"},
  };
  for (const auto& [text, message] : cases) {
    EXPECT_THAT([&] { Render(text); },
                testing::ThrowsMessage<RecipeError>(testing::HasSubstr("test.sound:" + message)));
  }
}

}  // namespace
}  // namespace Synth
