#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Playtest {

using Words = std::vector<std::string>;

/// Splits a line of a script at spaces. Quotes keep a text together, and within double quotes a
/// backslash escapes the next letter. A word that starts with `#` begins a comment.
Words SplitWords(std::string_view line);

/// The finite number that the whole of `word` spells, if it spells one.
std::optional<double> AsNumber(std::string_view word);

}  // namespace Playtest
