/*
 * Parses the text of single settings strictly: the whole text has to fit, or `Expected` throws
 * with the wanted form and the text given. The functions keep no state and know nothing of keys,
 * which `AppSettings::Set` adds to the message.
 */
#include "App/SettingValues.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <ctime>
#include <map>
#include <sstream>

#include "App/AppSettings.h"

namespace Ravelin::SettingValues {
namespace {

[[noreturn]] void Expected(std::string_view what, std::string_view text) {
  throw SettingError(fmt::format("expected {}, not \"{}\"", what, text));
}

// The match is exact, case included: "True" is not "true".
template <class T>
T OneOf(const std::string& text, const std::map<std::string, T>& choices, std::string_view what) {
  if (!choices.contains(text)) Expected(what, text);
  return choices.at(text);
}

template <class T>
std::optional<T> AsNumber(std::string_view text) {
  T number{};
  const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
  // Stopping early counts as failure: "12px" reads as 12 but leaves "px", so it gives nothing. So
  // do an empty text and a number too large for `T`.
  if (error != std::errc() || end != text.end()) return std::nullopt;
  return number;
}

}  // namespace

bool Flag(const std::string& text) {
  return OneOf<bool>(
      text,
      {{"true", true}, {"on", true}, {"1", true}, {"false", false}, {"off", false}, {"0", false}},
      "true or false");
}

std::optional<bool> FlagOrAuto(const std::string& text) {
  if (text == "auto") return std::nullopt;
  return Flag(text);
}

int WholeNumber(const std::string& text, int least, int most) {
  const auto number = AsNumber<int>(text);
  if (!number || *number < least || *number > most) {
    Expected(fmt::format("a whole number from {} to {}", least, most), text);
  }
  return *number;
}

double Seconds(const std::string& text) {
  const auto number = AsNumber<double>(text);
  // `from_chars` accepts "inf" and "nan", and a NaN would pass the test for less than 0, hence the
  // check for a finite number.
  if (!number || !std::isfinite(*number) || *number < 0) Expected("a number of seconds", text);
  return *number;
}

std::optional<std::int64_t> DateTime(const std::string& text) {
  if (text.empty()) return std::nullopt;
  std::tm parts{};
  const char* end = strptime(text.c_str(), "%Y-%m-%d %H:%M:%S", &parts);
  // `strptime` gives null on a mismatch and otherwise the place where it stopped, so text after
  // the seconds is refused too.
  if (!end || *end != '\0') Expected("a time such as 2030-1-15 12:00:00", text);
  // Reads the parts as UTC, whatever the zone of the machine: "1970-1-2 00:00:00" gives 86400.
  return timegm(&parts);
}

// Stripping before adding makes "a", "a/" and "a//" all come out as "a/".
std::string Folder(const std::string& text) { return text.empty() ? text : Host(text) + '/'; }

// For a text of slashes alone the search gives `npos`, and adding 1 wraps it to 0, so the result
// is empty.
std::string Host(const std::string& text) { return text.substr(0, text.find_last_not_of('/') + 1); }

Platform::OutcomeScript Outcomes(const std::string& text) {
  using enum Platform::Outcome;
  std::vector<Platform::Outcome> outcomes;
  std::istringstream list(text);
  // Spaces are skipped before a word but not after it: "fail, succeed" works, while "fail
  // ,succeed" throws. An empty text gives an empty script.
  for (std::string word; std::getline(list >> std::ws, word, ',');) {
    outcomes.push_back(
        OneOf<Platform::Outcome>(word, {{"succeed", Succeed}, {"fail", Fail}, {"silent", Silent}},
                                 "succeed, fail or silent"));
  }
  return Platform::OutcomeScript(std::move(outcomes));
}

Platform::Buyer Buyer(const std::string& text) {
  using enum Platform::Buyer;
  return OneOf<Platform::Buyer>(text, {{"ask", Ask}, {"buy", Buy}, {"cancel", Cancel}},
                                "ask, buy or cancel");
}

Platform::AdViewer Viewer(const std::string& text) {
  using enum Platform::AdViewer;
  return OneOf<Platform::AdViewer>(text, {{"watch", Watch}, {"skip", Skip}}, "watch or skip");
}

}  // namespace Ravelin::SettingValues
