/*
 * Turns the text of a track into events on a grid of steps. Arrange either parses `play` directly
 * or parses the named patterns first and appends them in the order that `play` gives. Parse splits
 * the text into words and checks the bar lines, and AddStep turns every other word into one step.
 */
#include "Synth/Pattern.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <regex>
#include <sstream>

namespace Synth {
namespace {

constexpr float kSoftHit = 0.45f;

std::vector<std::string> Words(const std::string& text) {
  std::istringstream stream(text);
  return {std::istream_iterator<std::string>(stream), {}};
}

int ParseKey(const std::string& name, const RecipeNode& node) {
  static const std::regex kKey("([A-G])([#b]?)([0-8])");
  // A letter's position in this string is its semitone within the octave, and the length is 12. A4
  // gives 4 * 12 + 9 - 57 = 0 and C4 gives -9.
  constexpr std::string_view kOctave = "C D EF G A B";
  constexpr int kA4 = 57;
  std::smatch parts;
  if (!std::regex_match(name, parts, kKey)) node.Fail(fmt::format("'{}' is not a note", name));
  const int accidental = (parts[2] == "#") - (parts[2] == "b");
  const auto natural = std::stoi(parts[3]) * kOctave.size() + kOctave.find(parts.str(1));
  return static_cast<int>(natural) + accidental - kA4;
}

void AddStep(Pattern& pattern, std::string word, const RecipeNode& node) {
  const int step = pattern.length++;
  if (word == "x" || word == "o") {
    pattern.events.push_back({step, 1, std::nullopt, word == "x" ? 1 : kSoftHit});
  } else if (word == "-") {
    for (Pattern::Event& event : pattern.events) {
      // Only events that end right here grow, so a dash prolongs a whole chord but does nothing
      // after a rest.
      if (event.step + event.length == step) ++event.length;
    }
  } else if (word != ".") {
    std::ranges::replace(word, '+', ' ');
    for (const std::string& name : Words(word)) {
      pattern.events.push_back({step, 1, ParseKey(name, node), 1});
    }
  }
}

}  // namespace

Pattern Pattern::Parse(const RecipeNode& node, int stepsPerBar) {
  Pattern pattern;
  for (const std::string& word : Words(node.Text())) {
    if (word != "|") {
      AddStep(pattern, word, node);
    } else if (pattern.length % stepsPerBar != 0) {
      node.Fail(
          fmt::format("a bar line after {} steps, but a bar has {}", pattern.length, stepsPerBar));
    }
  }
  return pattern;
}

Pattern Pattern::Arrange(const RecipeNode& track, int stepsPerBar) {
  const RecipeNode play = track.Require("play");
  const auto written = track.Find("patterns");
  if (!written) return Parse(play, stepsPerBar);

  // The name `rest` stands for one silent bar unless the track defines its own.
  std::map<std::string, Pattern> patterns{{"rest", {.length = stepsPerBar}}};
  for (const auto& [name, steps] : written->Entries()) {
    patterns[name.Text()] = Parse(steps, stepsPerBar);
  }
  static const std::regex kUse(R"((\w+)([+-]\d\d?)?(?:\*(\d\d?))?)");
  Pattern whole;
  for (const std::string& word : Words(play.Text())) {
    std::smatch parts;
    if (!std::regex_match(word, parts, kUse) || !patterns.contains(parts[1])) {
      play.Fail(fmt::format("'{}' names no pattern", word));
    }
    // In "verse+5*2" the parts are the name, a shift of 5 semitones and 2 repeats.
    const int times = parts[3].matched ? std::stoi(parts[3]) : 1;
    for (int i = 0; i < times; ++i) {
      whole.Append(patterns[parts[1]], parts[2].matched ? std::stoi(parts[2]) : 0);
    }
  }
  return whole;
}

void Pattern::Append(const Pattern& other, int transposition) {
  for (Event event : other.events) {
    // Events move by the length so far, so `length` may grow only after the loop. Drum hits have
    // no key and are not transposed.
    event.step += length;
    if (event.key) *event.key += transposition;
    events.push_back(event);
  }
  length += other.length;
}

}  // namespace Synth
