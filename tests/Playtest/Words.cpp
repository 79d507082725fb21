/*
 * Cuts a script's line into words from left to right, with each helper taking its word off the
 * front of the same view, and reads words as numbers.
 */
#include "Playtest/Words.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "Playtest/ScriptError.h"

namespace Playtest {
namespace {

constexpr std::string_view kSpaces = " \t\r";

// Expects the opening quote at the front. The closing one ends the word even with no space after
// it: `"a"b` gives the words a and b.
std::string TakeQuoted(std::string_view& rest) {
  const char quote = rest.front();
  std::string word;
  for (std::size_t at = 1; at < rest.size(); ++at) {
    if (rest[at] == quote) {
      rest.remove_prefix(at + 1);
      return word;
    }
    // Within single quotes a backslash is an ordinary letter.
    if (quote == '"' && rest[at] == '\\' && at + 1 < rest.size()) ++at;
    word += rest[at];
  }
  throw ScriptError("a quote is never closed");
}

std::string TakePlain(std::string_view& rest) {
  // Without a space `find_first_of` gives npos, and the whole rest is the word.
  std::string word(rest.substr(0, rest.find_first_of(kSpaces)));
  rest.remove_prefix(word.size());
  return word;
}

}  // namespace

Words SplitWords(std::string_view line) {
  Words words;
  while (true) {
    line.remove_prefix(std::min(line.find_first_not_of(kSpaces), line.size()));
    if (line.empty() || line.front() == '#') return words;
    const bool isQuoted = line.front() == '"' || line.front() == '\'';
    words.push_back(isQuoted ? TakeQuoted(line) : TakePlain(line));
  }
}

std::optional<double> AsNumber(std::string_view word) {
  double number = 0;
  const auto [end, error] = std::from_chars(word.begin(), word.end(), number);
  // Refuses "5x" for its leftover letter, and "inf" and "nan", which `from_chars` accepts.
  if (error != std::errc() || end != word.end() || !std::isfinite(number)) return std::nullopt;
  return number;
}

}  // namespace Playtest
